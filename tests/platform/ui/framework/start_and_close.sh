#!/usr/bin/env bash
# Starts a program on the current display, finds its main window by its title, closes it through
# File > Exit and checks that the program ended by itself.
#   start_and_close.sh <executable> <expected title>
set -u
exe=$1
title=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
cd "$work"
# A start that finds the shared display busy ends at once; it is tried again.
win=
for _ in 1 2 3; do
  "$exe" &
  pid=$!
  for _ in $(seq 1 100); do
    for w in $(xdotool search --classname "$(basename "$exe")" 2>/dev/null); do
      if [ "$(xprop -id "$w" _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ]; then win=$w; fi
    done
    [ -n "$win" ] && break 2
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  sleep 1
done
[ -n "$win" ] || { echo "no window titled $title"; exit 1; }
# A question the program asks by itself at start (a new label sheet's edit mode) stands over the
# main window as a transient window; it is dismissed first.
# A label sheet counts as modified from its start, so File > Exit asks to save it: いいえ(&N).
answer() {  # keys
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'; then
      xdotool windowfocus --sync "$w" 2>/dev/null
      xdotool key "$1"
      sleep 0.5
    fi
  done
}
dismiss() { answer Escape; }
sleep 1
# Another test may take the keyboard focus in between: focus and press again a few times.
for _ in 1 2 3; do
  dismiss
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool key alt+f
  sleep 0.5
  xdotool key x
  sleep 0.5
  answer alt+n
  for _ in $(seq 1 30); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      rc=$?
      [ "$rc" -eq 0 ] || { echo "exit code $rc"; exit 1; }
      exit 0
    fi
    sleep 0.1
  done
  xdotool key Escape Escape
done
echo "the program did not end after File > Exit"
exit 1
