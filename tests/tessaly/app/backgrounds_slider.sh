#!/usr/bin/env bash
# The label backgrounds dialog as a user drives it, in the running program under a window
# manager: in all-label mode the transparency of title label 1 is set with a click on its
# slider, then label 2 is shown with Up in the label number; label 2's transparency is 0, and
# the slider must show its thumb where it stood for 0 when the dialog opened, without the pointer
# passing over it.
#   backgrounds_slider.sh <tessaly>
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/../../roads/roads.sh"
tessaly=$(realpath "$1")

start_display
cd "$work" || exit 1
start "$tessaly"
main=$(wait_window tessaly "無題 - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$main" ] || fail "no label editor window"
question=$(wait_window tessaly "編集モードの設定")
[ -n "$question" ] || fail "a new label sheet did not ask for the edit mode"
# The second radio button: all-label mode.
dismiss "$question" Down Return

# ラベルシート > 背景.
choose "$main" tessaly alt+l b
dialog=$(wait_window tessaly "ラベルシート背景")
[ -n "$dialog" ] || fail "no label backgrounds dialog"
xdotool mousemove 1270 1010
# A dialog-unit point of the dialog (318 × 377 units) on the screen.
read -r dx dy < <(window_origin "$dialog")
read -r dw dh < <(xwininfo -id "$dialog" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
at() { echo $((dx + $1 * dw / 318)) $((dy + $2 * dh / 377)); }
# The title label's slider (70, 73, 124 × 15 units) as the screen shows it, once it stands still.
read -r sx sy < <(at 70 73)
read -r ex ey < <(at 194 88)
slider() { import -window root -crop "$((ex - sx))x$((ey - sy))+$sx+$sy" -depth 8 ppm:- 2>/dev/null | md5sum; }
# Waits up to 15 s for the slider's picture to be (or, with "not", to differ from) the picture $2.
wait_slider() {
  local deadline now
  deadline=$(road_end 15)
  while [ $SECONDS -lt $deadline ]; do
    now=$(slider)
    if [ "$1" = is ]; then [ "$now" = "$2" ] && return 0; else [ "$now" != "$2" ] && return 0; fi
    sleep 0.1
  done
  return 1
}
# The picture at the opening, once two in a row agree.
at_zero=$(slider)
end=$(road_end 15)
while [ "$SECONDS" -lt "$end" ]; do
  now=$(slider)
  [ "$now" = "$at_zero" ] && break
  at_zero=$now
  sleep 0.1
done

# A click at two thirds of the slider moves label 1's thumb there.
read -r cx cy < <(at 152 80)
xdotool mousemove "$cx" "$cy" click 1 mousemove 1270 1010
wait_slider not "$at_zero" || fail "the click did not move the slider"

# Up in the title label number (108, 18, 50 × 12 units) shows label 2.
read -r nx ny < <(at 120 24)
xdotool mousemove "$nx" "$ny" click 1 mousemove 1270 1010
xdotool key Up
wait_slider is "$at_zero" || fail "label 2's slider does not show its thumb at 0"

press "$dialog" Escape
wait_gone "$dialog"
exit 0
