#!/usr/bin/env bash
# Starts a program on a display and window manager of its own, finds its main window by its
# title, closes it through File > Exit and checks that the program ended by itself.
#   start_and_close.sh <executable> <expected title>
exe=$(realpath "$1")
title=$2
. "$(dirname "$0")/../../../roads/roads.sh"
cd "$work"
start_display
start "$exe"
pid=$started
win=$(wait_window "$(basename "$exe")" "$title")
[ -n "$win" ] || fail "no window titled $title"
# A question the program asks by itself at start (a new label sheet's edit mode) stands over the
# main window as a transient window; it is dismissed first.
# A label sheet counts as modified from its start, so File > Exit asks to save it: いいえ(&N).
answer() {  # keys
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'; then
      xdotool windowfocus --sync "$w" 2>/dev/null
      xdotool key "$1"
      for _ in $(seq 1 50); do
        xwininfo -id "$w" 2>/dev/null | grep -q IsViewable || break
        sleep 0.1
      done
    fi
  done
}
dismiss_questions() { answer Escape; }
# A press that comes while the program is still busy may be lost: focus and press again.
for _ in 1 2 3; do
  dismiss_questions
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool key alt+f
  [ -n "$(wait_popup "$(basename "$exe")")" ] && xdotool key x
  for _ in $(seq 1 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      rc=$?
      [ "$rc" -eq 0 ] || { echo "exit code $rc"; exit 1; }
      exit 0
    fi
    answer alt+n
    sleep 0.1
  done
  xdotool key Escape Escape
done
echo "the program did not end after File > Exit"
exit 1
