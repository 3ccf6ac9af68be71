#!/usr/bin/env bash
# The template editor's first field takes the keys at start: typed through the X server into the
# freshly started window, a height replaces the sheet height shown selected, and 更新, clicked,
# acts on it. A height out of range shows a message; a good one shows the sheet at its new size.
#   first_field_keys.sh <miravel>
exe=$(realpath "$1")
. "$(dirname "$0")/../../roads/roads.sh"
. "$(dirname "$0")/miravel.sh"
cd "$work" || exit 1
start_display

# Starts the editor with a new template and waits until its maximised window has the keyboard;
# its pid goes to pid, its window to main. The window manager activates a new window; a person
# would click its title bar if it did not.
start_editor() {
  start "$exe"
  pid=$started
  main=$(wait_window miravel "無題 - ビデオテープ Ostrela　ラベルシートテンプレートエディタ")
  [ -n "$main" ] || fail "no main window"
  wait_maximized "$main"
  find_sheet
  activate "$main"
  wait_selection 30 0 "the height field does not show its value selected"
}
# Types $1 over the selected height and waits until the selection has gone from the form.
type_height() {
  type_text "$1"
  wait_selection 30 1 "typing $1 at start left the height selected: the keys did not reach the height field"
}

# Waits up to 30 s for the button 更新 below the property sheet and prints its screen point
# "x y": left of the sheet view, the lowest cluster of dark ink narrow enough for its two
# characters (the status bar's texts below it are wider).
apply_button() {
  local got end
  end=$(road_end 30)
  while [ "$SECONDS" -lt "$end" ]; do
    shot
    got=$("$road_python" - "$work/screen.rgb" "$sx" <<'PY'
import sys
W, H = 1280, 1024
data = open(sys.argv[1], 'rb').read()
right = int(sys.argv[2]) - 10
dark = lambda x, y: sum(data[3 * (y * W + x):3 * (y * W + x) + 3]) < 300
inked = [[x for x in range(0, right) if dark(x, y)] for y in range(H)]
y = H - 1
while y > H // 2:
    if not inked[y]:
        y -= 1
        continue
    bottom = y
    while y > 0 and inked[y]: y -= 1
    xs = [x for r in range(y + 1, bottom + 1) for x in inked[r]]
    if max(xs) - min(xs) < 60:
        print((min(xs) + max(xs)) // 2, (y + 1 + bottom) // 2)
        break
PY
)
    [ -n "$got" ] && { echo "$got"; return 0; }
    sleep 0.2
  done
}

# Whether the form left of the sheet shows a field's text selected: a block of the selection's
# blue at least 8 rows tall (the active tab's underline is thinner).
selection_shown() {
  shot
  "$road_python" - "$work/screen.rgb" "$sx" <<'PY'
import sys
W, H = 1280, 1024
data = open(sys.argv[1], 'rb').read()
right = int(sys.argv[2]) - 10
blue = b'\x35\x84\xe4'
rows = 0
for y in range(H):
    line = data[3 * y * W:3 * (y * W + right)]
    n = sum(1 for x in range(0, len(line), 3) if line[x:x + 3] == blue)
    rows = rows + 1 if n >= 10 else 0
    if rows >= 8:
        sys.exit(0)
sys.exit(1)
PY
}
# Waits up to $1 s until selection_shown says $2 (0: shown, 1: not); fails with $3.
wait_selection() {
  local end
  end=$(road_end "$1")
  until selection_shown; [ "$?" = "$2" ]; do
    [ "$SECONDS" -ge "$end" ] && fail "$3"
    sleep 0.2
  done
}

# The sheet's height on the screen in pixels: the white run down the middle of the sheet found
# by find_sheet.
sheet_height() {
  shot
  "$road_python" - "$work/screen.rgb" "$sx" "$sy" "$sw" <<'PY'
import sys
W, H = 1280, 1024
data = open(sys.argv[1], 'rb').read()
sx, sy, sw = map(int, sys.argv[2:5])
x, y = sx + sw // 2, sy
while y < H and data[3 * (y * W + x):3 * (y * W + x) + 3] == b'\xff\xff\xff': y += 1
print(y - sy)
PY
}

# A height below the smallest sheet: 更新 refuses it with its message.
start_editor
type_height 1
read -r ax ay < <(apply_button)
[ -n "$ax" ] || fail "no button 更新 on the screen"
xdotool mousemove --sync "$ax" "$ay" click 1
message=$(wait_dialog miravel)
[ -n "$message" ] || fail "typing 1 at start and pressing 更新 showed no message: the keys did not reach the height field"
dismiss "$message" Return
kill "$pid"
wait_exit "$pid"

# A good height replaces the one shown: after 更新 the sheet is 2100 wide and 1500 high.
start_editor
type_height 1500
read -r ax ay < <(apply_button)
[ -n "$ax" ] || fail "no button 更新 on the screen"
xdotool mousemove --sync "$ax" "$ay" click 1
end=$(road_end 30)
while [ "$SECONDS" -lt "$end" ]; do
  [ -n "$(dialog_now)" ] && fail "typing 1500 at start and pressing 更新 showed a message"
  find_sheet
  h=$(sheet_height)
  # Within 3 pixels of 1500 / 2100 of the width.
  d=$((h * 2100 - 1500 * sw))
  [ "${d#-}" -le $((3 * 2100)) ] && exit 0
  sleep 0.2
done
fail "typing 1500 at start and pressing 更新 left the sheet ${sw} × ${h} pixels, not 2100 × 1500 in shape"
