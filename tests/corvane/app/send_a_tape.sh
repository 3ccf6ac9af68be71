#!/usr/bin/env bash
# Sends a tape as a user does, in the running program under a window manager: open a catalogue of
# 1 000 tapes, select the third tape row with the keyboard, choose the Edit menu's send command,
# press OK in the option dialog, and compare the transfer file with the writer's own bytes. On a
# display of its own, so that no other test's window takes the keys.
#   send_a_tape.sh <corvane> <corvane_send_fixture>
set -u
work=$(mktemp -d)
pid=; wm=; xvfb=
trap 'kill $pid $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
"$2" "$work" 2 || { echo "fixture not written"; exit 1; }
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
(cd "$work" && XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work exec "$1" "$work/catalogue.kzr" >"$work/log" 2>&1) &
pid=$!
win=
for _ in $(seq 1 150); do
  for w in $(xdotool search --onlyvisible --classname corvane 2>/dev/null); do
    [ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | awk '{print $3}')" = "$pid" ] && win=$w
  done
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no window"; exit 1; }
sleep 1
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
# The first of the five figures holds the focus; five tabs reach the tape list, whose focus
# stands on its first row, so two Downs select the third.
xdotool key Tab Tab Tab Tab Tab
sleep 0.3
xdotool key Down Down
sleep 0.5
xdotool key alt+e
sleep 0.5
xdotool key o
for _ in $(seq 1 150); do xdotool search --onlyvisible --name "送信オプション" >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
xdotool key Return
for _ in $(seq 1 150); do [ -s "$work/KZRTmp.dat" ] && break; sleep 0.1; done
sleep 0.3
if ! cmp -s "$work/KZRTmp.dat" "$work/expected.dat"; then
  echo "transfer file differs:"; od -c "$work/KZRTmp.dat" | head; echo "expected:"; od -c "$work/expected.dat" | head
  exit 1
fi
exit 0
