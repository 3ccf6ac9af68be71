#!/usr/bin/env bash
# Starts a program on a display and window manager of its own, finds its main window by its
# title, answers the question it asks at start if it asks one, closes it through File > Exit,
# answers the save question if it asks one, and checks that the program ended by itself with 0.
#   start_and_close.sh <executable> <expected title> [<start-up question's title> <its key>
#                      [<key that answers the question on exit>]]
# A program given no start-up question must ask none; one given no key for the exit must exit
# without asking.
exe=$(realpath "$1")
title=$2
startup=${3:-}
startup_key=${4:-}
exit_key=${5:-}
. "$(dirname "$0")/../../../roads/roads.sh"
class=$(basename "$exe")
cd "$work" || exit 1
start_display
start "$exe"
pid=$started
win=$(wait_window "$class" "$title")
[ -n "$win" ] || fail "no window titled $title"

# The program's dialogs (windows transient for another) shown now.
questions() { shown_dialogs --pid "$pid"; }

if [ -n "$startup" ]; then
  question=$(wait_window "$class" "$startup")
  [ -n "$question" ] || fail "the start-up question $startup did not show"
  dismiss "$question" "$startup_key"
fi
# No other question stands over the main window now.
[ -z "$(questions)" ] || fail "a question stands over the main window: $(window_name "$(questions | head -n 1)")"

# ファイル(&F) > アプリケーションの終了(&X).
choose "$win" "$class" alt+f x
if [ -n "$exit_key" ]; then
  asked=$(wait_dialog "$class")
  [ -n "$asked" ] || fail "File > Exit did not ask to save"
  dismiss "$asked" "$exit_key"
else
  # The program ends without asking anything.
  end=$(road_end 30)
  while kill -0 "$pid" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]; do
    [ -n "$(questions)" ] && fail "File > Exit asked $(window_name "$(questions | head -n 1)")"
    [ "$SECONDS" -ge "$end" ] && break
    sleep 0.1
  done
fi
wait_exit "$pid"
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || fail "the program ended with exit code $rc"
exit 0
