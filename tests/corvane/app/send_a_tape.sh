#!/usr/bin/env bash
# Sends a tape as a user does, in the running program under a window manager: open a catalogue of
# 1 000 tapes, select the third tape row with the keyboard, choose the Edit menu's send command,
# press OK in the option dialog, and compare the transfer file with the writer's own bytes. On a
# display of its own, so that no other test's window takes the keys.
#   send_a_tape.sh <corvane> <corvane_send_fixture>
exe=$(realpath "$1")
. "$(dirname "$0")/../../roads/roads.sh"
"$2" "$work" 2 || fail "fixture not written"
cd "$work"
start_display
start "$exe" "$work/catalogue.kzr"
pid=$started
win=
end=$(road_end 30)
while [ -z "$win" ] && [ "$SECONDS" -lt "$end" ]; do
  for w in $(xdotool search --onlyvisible --classname corvane 2>/dev/null); do
    [ "$(window_pid "$w")" = "$pid" ] && win=$w
  done
  [ -n "$win" ] || sleep 0.1
done
[ -n "$win" ] || fail "no window"
wait_maximized "$win"
# The first of the five figures holds the focus; five tabs reach the tape list, whose focus
# stands on its first row, so two Downs select the third. 編集(&E) > ラベルエディタへデータを送信(&O).
press "$win" Tab Tab Tab Tab Tab Down Down
choose "$win" corvane alt+e o
options=$(wait_dialog corvane)
[ -n "$options" ] || fail "the send did not ask for its options"
[ "$(window_name "$options")" = "送信オプション" ] || fail "the send asked $(window_name "$options")"
press "$options" Return
wait_file "$work/KZRTmp.dat" "the catalogue wrote no transfer file"
cmp -s "$work/KZRTmp.dat" "$work/expected.dat" ||
  fail "transfer file differs: $(od -c "$work/KZRTmp.dat" | head) expected: $(od -c "$work/expected.dat" | head)"
exit 0
