#!/usr/bin/env bash
# Corvane started as a user starts it, maximised and then restored to 800 × 600: in the view's
# left column the grey form runs 75 pixels down to the separator band, whose three lines are
# followed by the tape list, and the unwatched field stands beside the minutes, as the template has it.
#   catalogue_form_on_screen.sh <corvane>
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/../../roads/roads.sh"
corvane=$(realpath "$1")
# The screenshots of each state stay in the test's own folder, kept when it fails.
shots=$work

# "top separator" of the form in the screen column $1: the first row of the form's grey and the
# first separator row below it; empty when either is missing.
form_rows() {
  import -window root -depth 8 ppm:- 2>/dev/null | "$road_python" -c '
import sys
data = sys.stdin.buffer.read()
magic, size, maxval, pixels = data.split(b"\n", 3)
width, height = map(int, size.split())
x = int(sys.argv[1])
px = lambda y: pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]
grey = next((y for y in range(height) if px(y) == bytes.fromhex("666666")), None)
if grey is not None:
    band = next((y for y in range(grey, height) if px(y) == bytes.fromhex("cccccc")), None)
    if band is not None and px(band + 1) == bytes.fromhex("999999") and px(band + 2) == bytes.fromhex("333333"):
        print(grey, band, px(band + 3).hex())
' "$1"
}
# The first black row from the row $2 down in the screen column $1.
first_black_below() {
  import -window root -depth 8 ppm:- 2>/dev/null | "$road_python" -c '
import sys
data = sys.stdin.buffer.read()
magic, size, maxval, pixels = data.split(b"\n", 3)
width, height = map(int, size.split())
x, end = int(sys.argv[1]), int(sys.argv[2])
rows = [y for y in range(end, height) if pixels[(y * width + x) * 3:(y * width + x) * 3 + 3] == b"\0\0\0"]
print(rows[0] if rows else "")
' "$1" "$2"
}

# Waits up to 30 s for the form of the window $2 to stand as its template puts it; $1 names the
# state. Each try reads the window's place and the screen afresh: after a maximise or a restore
# the window manager, the layout and the paint each take their turn, and a reading taken between
# them is not the form's. On the deadline it fails with what the last try saw.
check_form() {
  local rows grey band after x y left why end
  end=$(road_end 30)
  while :; do
    why=''
    read -r left _ <<<"$(window_origin "$2")"
    rows=$(form_rows $((left + 5)))
    if [ -z "$rows" ]; then
      why="no form with its separator band in column $((left + 5))"
    else
      read -r grey band after <<<"$rows"
      if [ $((band - grey)) != 75 ]; then
        why="the separator stands $((band - grey)) pixels below the form's top, not 75"
      else
        case $after in 666666 | cccccc | 999999 | 333333) why="no tape list at 78 pixels (colour $after)" ;; esac
      fi
    fi
    if [ -z "$why" ]; then
      # The unwatched field stands in the row of the minutes, 245 units (368 pixels) from the
      # form's left and 32 (48 pixels) below its top, under the usage bar; its black starts
      # inside its one-pixel border.
      x=$((left + 375))
      y=$(first_black_below "$x" $((grey + 45)))  # below the usage bar and its surround
      if [ -z "$y" ]; then
        why="no figure field in column $x"
      elif [ $((y - grey)) != 49 ]; then
        why="the unwatched field starts $((y - grey - 1)) pixels below the form's top, not 48"
      fi
    fi
    [ -z "$why" ] && break
    [ "$SECONDS" -ge "$end" ] && fail "$1: $why"
    sleep 0.1
  done
  import -window root "$shots/$1.png" 2>/dev/null
}

start_display
cd "$work" || exit 1
start "$corvane"
main=$(wait_window corvane "無題 - ビデオテープ Ostrela　データベース")
[ -n "$main" ] || fail "no catalogue window"
wait_maximized "$main"
check_form maximised "$main"

restore_window "$main"
check_form restored "$main"
echo "the form stands where its template puts it, maximised and restored"
