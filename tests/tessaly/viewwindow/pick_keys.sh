#!/usr/bin/env bash
# The ruled-line pick keys of the label sheet view as a user holds them, on a display and window
# manager of their own, at zoom 3 (the sheet larger than the pane): a title line in magenta runs
# across the middle of the first title area, and a click 3 pixels beside it picks the line
# (drawn yellow) while Home, Left, End or Right is held, and the area (its tracker's black
# handle on the line's left end) without them.
#   pick_keys.sh <case> <tessaly> <ruled_sheet> <label file of a new document>
# Cases:
#   home-end  Home and End (and the other moving keys) leave the sheet where it is: the held key
#             picks the line under the pointer instead of scrolling the sheet away from it.
#   left      Left, and the keypad's Left, stay with the view and pick, every time.
#   pane      End held while the label text pane's edit has the focus (a text typed there
#             first) is seen by the click on the sheet.
set -u
what=$1
tessaly=$(realpath "$2")
ruled_sheet=$(realpath "$3")
fixture=$(realpath "$4")
source "$(dirname "$0")/../../roads/roads.sh"
cd "$work"
"$ruled_sheet" "$fixture" sheet.kzl >/dev/null || fail "no fixture"
# Zoom index 4 (3.0) from the profile, as a previous run leaves it.
mkdir -p "$XDG_CONFIG_HOME/ostrela"
printf '[DY]\nBN=4\n' >"$XDG_CONFIG_HOME/ostrela/tessaly.ini"
start_display
start "$tessaly" sheet.kzl
mainwin=$(wait_window tessaly "sheet.kzl - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$mainwin" ] || fail "the label editor showed no window"

# What the screen shows on the row of the line found at the start: "line" (picked: yellow along
# it), "area" (the tracker's handle on its left end), "none" (magenta along it) or "moved" (the
# sheet is not where it was). With no arguments: "y x0 x1" of the longest magenta run.
look() {
  import -window root -depth 8 ppm:- 2>/dev/null | "$road_python" -c '
import sys
data = sys.stdin.buffer.read()
magic, size, maxval, pixels = data.split(b"\n", 3)
width, height = map(int, size.split())
def px(x, y):
    return pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]
if len(sys.argv) == 1:
    best = None
    for y in range(height):
        xs = [x for x in range(width) if px(x, y) == b"\xff\x00\xff"]
        if xs and (best is None or len(xs) > best[0]):
            best = (len(xs), y, xs[0], xs[-1])
    if best:
        print(best[1], best[2], best[3])
    sys.exit(0)
y, x0, x1 = map(int, sys.argv[1:])
row = [px(x, y) for x in range(x0 + 10, x1 - 10)]
if row.count(b"\xff\xff\x00") > len(row) * 0.9:
    print("line")
elif px(x0 + 2, y) == b"\x00\x00\x00" and px(x0 + 2, y - 1) == b"\x00\x00\x00":
    print("area")
elif row.count(b"\xff\x00\xff") > len(row) * 0.9:
    print("none")
else:
    print("moved")
' "$@"
}
# Waits up to 30 s for the state $1 on the line's row; fails with $2 and the state seen.
wait_state() {
  local seen='' end
  end=$(road_end 30)
  while :; do
    seen=$(look "$ly" "$lx0" "$lx1")
    [ "$seen" = "$1" ] && return 0
    [ "$SECONDS" -ge "$end" ] && fail "$2 (the screen shows: $seen)"
    sleep 0.2
  done
}

# The sheet at zoom 3, once the window is maximised and active and the line stands still: two
# looks in a row find it at the same place. A line found before the window settled is not where
# the clicks below go. The line runs on past the pane's right edge, longer than 600 pixels.
wait_maximized "$mainwin"
activate "$mainwin"
end=$(road_end 30)
last=''
while :; do
  read -r ly lx0 lx1 < <(look)
  if [ -n "${lx1:-}" ] && [ $((lx1 - lx0)) -gt 600 ]; then
    [ "$last" = "$ly $lx0 $lx1" ] && break
    last="$ly $lx0 $lx1"
  else
    last=''
  fi
  [ "$SECONDS" -ge "$end" ] && fail "the sheet is not shown at zoom 3, standing still (last seen: ${ly:-} ${lx0:-} ${lx1:-})"
  sleep 0.2
done
beside_x=$(((lx0 + lx1) / 2))
beside_y=$((ly + 3))
# The white sheet left of the first label: no area, no line.
empty_x=$((lx0 - 30))

# A plain click on the empty sheet clears the selection (and gives the view the focus).
clear_pick() {
  xdotool mousemove "$empty_x" "$ly" click 1
  wait_state none "a click on the empty sheet did not clear the selection"
}
# Holds the keys $2..., clicks beside the line and lets the keys go; the line must be picked.
pick_with() {
  local why=$1
  shift
  clear_pick
  for k in "$@"; do xdotool keydown "$k"; done
  xdotool mousemove "$beside_x" "$beside_y" click 1
  wait_state line "$why"
  for k in "$@"; do xdotool keyup "$k"; done
}

wait_state none "the line is not shown unselected at the start"
# Without a key the click beside the line picks the area it crosses.
clear_pick
xdotool mousemove "$beside_x" "$beside_y" click 1
wait_state area "a plain click beside the line did not pick the text area"

case $what in
home-end)
  pick_with "holding End and clicking beside the line did not pick it" End
  pick_with "holding Home and clicking beside the line did not pick it" Home
  # The other keys that scroll or move the focus elsewhere do nothing here either; the next pick
  # shows the sheet stayed.
  clear_pick
  xdotool key --delay 60 End Page_Down Down Right ctrl+End Up Page_Up Home Left
  pick_with "after End, Page Down and the arrows the line was no longer under the pointer" End
  ;;
left)
  for try in 1 2 3 4; do
    pick_with "holding Left ($try. try) and clicking beside the line did not pick it" Left
  done
  pick_with "holding the keypad's Left (Num Lock off) did not pick the line" KP_Left
  pick_with "holding Right did not pick the line" Right
  ;;
pane)
  # The label text pane's edit, below the label kind's list: a click there and a text typed,
  # which the edit shows in dark pixels (more than its caret has).
  read -r wx wy < <(window_origin "$mainwin")
  xdotool mousemove $((wx + 150)) $((wy + 148)) click 1
  type_text "abc"
  dark=0
  end=$(road_end 30)
  while [ "$SECONDS" -lt "$end" ]; do
    dark=$(import -window root -crop "60x16+$((wx + 12))+$((wy + 141))" png:- 2>/dev/null |
      convert - -colorspace gray -threshold 40% -negate -format '%[fx:round(mean*w*h)]' info:- 2>/dev/null)
    dark=${dark:-0}
    [ "$dark" -gt 25 ] && break
    sleep 0.2
  done
  [ "$dark" -gt 25 ] || fail "the label text pane's edit did not take the typed text"
  xdotool keydown End
  xdotool mousemove "$beside_x" "$beside_y" click 1
  wait_state line "End held while the text pane's edit had the focus was not seen by the click"
  xdotool keyup End
  ;;
*) fail "no case $what" ;;
esac
no_warnings
exit 0
