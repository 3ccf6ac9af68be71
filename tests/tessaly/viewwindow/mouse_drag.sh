#!/usr/bin/env bash
# The label editor as a user drives it, on a display and window manager of its own: the new
# document's title area dragged with the mouse on the 5 mm grid and saved lands exactly where the
# button came up, its corner snapped to the grid and its size kept, although each move was only
# waited for on the X server and the release came as an input of its own; a drag cancelled with
# Escape saves the same file; another drag moves it on to its exact place.
#   mouse_drag.sh <tessaly executable> <label file of a new document>
exe=$(realpath "$1")
# shellcheck source=tests/roads/roads.sh
. "$(dirname "$0")/../../roads/roads.sh"
cp "$(realpath "$2")" "$work/sheet.kzl"
cd "$work" || exit 1
start_display
start "$exe" sheet.kzl
win=$(wait_window tessaly "sheet.kzl - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$win" ] || fail "no window"
activate "$win"

# The title area's rectangle in the file: the four numbers of the one rectangle 1470 wide and
# 180 high (the labels are 1490 by 200), wherever the strings before it put it.
area() {
  for off in 0 1 2 3; do
    od -An -v -t d4 -w4 -j $off sheet.kzl | awk '{v[NR] = $1}
      END {for (i = 1; i + 3 <= NR; i++) if (v[i+2] - v[i] == 1470 && v[i+1] - v[i+3] == 180) print v[i], v[i+1]}'
  done
}
# Saves with Ctrl+S and waits until the file was written again.
save() {
  touch -d '2000-01-01' sheet.kzl
  local before
  before=$(stat -c %Y sheet.kzl)
  press "$win" ctrl+s
  local end
  end=$(road_end 30)
  # A save renames a whole file into place.
  until [ "$(stat -c %Y sheet.kzl)" != "$before" ]; do
    [ "$SECONDS" -ge "$end" ] && fail "Ctrl+S did not save"
    sleep 0.1
  done
}
# The middle of title label 1, the current one, framed in pure red.
read -r cx cy wpx < <(red_frame_centre)
[ -n "${cx:-}" ] || fail "title label 1 is not on the screen"

read -r left0 top0 < <(area)
[ "$left0 $top0" = "210 -90" ] || fail "the fixture's area is at $left0 $top0"

# Edit > Snap to grid > 5 mm, by the menus' mnemonics.
choose "$win" tessaly alt+e g f

# The X server hands the presses, moves, keys and the release to the program in this order, and
# the save after them comes after them too.
drag() {  # drag dx dy [Escape]
  xdotool mousemove --sync "$cx" "$cy" mousedown 1
  for s in 1 2 3 4 5; do xdotool mousemove --sync $((cx + $1 * s / 5)) $((cy + $2 * s / 5)); done
  [ -n "${3:-}" ] && xdotool key Escape
  xdotool mouseup 1
  # What comes next reaches the window it is meant for only once the view lets the pointer go.
  wait_pointer_free
}

# Where a drag by ($1, $2) pixels puts the area's corner: the label's frame, 1490 units wide
# between the outer edges of its red lines, gives the units a pixel spans; the corner snaps to
# the nearest 50. The drags below are chosen 25 units from where the snap would turn, so a pixel
# more or less of rounding lands on the same corner, and short enough downwards that the middle
# of the label stays on the area.
landing() {
  awk -v l="$3" -v t="$4" -v dx="$1" -v dy="$2" -v w="$wpx" 'function snap(v) { return v >= 0 ? int((v + 25) / 50) * 50 : -int((-v + 25) / 50) * 50 }
    BEGIN { u = 1490 / (w + 1); print snap(l + dx * u), snap(t - dy * u) }'
}
# The pixels of a move by ($1, $2) units.
pixels() { awk -v x="$1" -v y="$2" -v w="$wpx" 'BEGIN { u = 1490 / (w + 1); printf "%d %d\n", x / u + (x < 0 ? -0.5 : 0.5), y / u + (y < 0 ? -0.5 : 0.5) }'; }

read -r dx dy < <(pixels 190 60)
read -r want1 < <(landing "$dx" "$dy" 210 -90)
drag "$dx" "$dy"
save
read -r left1 top1 < <(area)
[ -n "${left1:-}" ] || fail "no title area of the same size in the saved file"
[ "$left1 $top1" = "$want1" ] || fail "the drag by $dx, $dy pixels put the area at $left1 $top1 instead of $want1"
cp sheet.kzl first.kzl

read -r ex ey < <(pixels 310 -260)
drag "$ex" "$ey" Escape
save
cmp -s sheet.kzl first.kzl || fail "the drag cancelled with Escape changed the file"

# The area moved on; the middle of the label is still on it.
read -r dx dy < <(pixels -290 -100)
read -r want2 < <(landing "$dx" "$dy" "$left1" "$top1")
drag "$dx" "$dy"
save
read -r left2 top2 < <(area)
[ "$left2 $top2" = "$want2" ] || fail "the second drag by $dx, $dy pixels put the area at $left2 $top2 instead of $want2"
echo "moved to $left1 $top1, then $left2 $top2"
exit 0
