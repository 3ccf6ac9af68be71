#!/usr/bin/env bash
# The template editor as a person uses it, on a display and window manager of its own: on the
# 10 mm grid, a click adds a label frame of the size the page's fields give, a click in the text
# area tool adds a text area inside it, and Save As writes both where the clicks put them.
#   click_add.sh <miravel> <template_rects>
exe=$(realpath "$1")
rects=$(realpath "$2")
. "$(dirname "$0")/../../roads/roads.sh"
cd "$work"
start_display
start "$exe"
pid=$started
main=$(wait_window miravel "無題 - ビデオテープ Ostrela　ラベルシートテンプレートエディタ")
[ -n "$main" ] || fail "no main window"
sleep 1

# The screen as rows of RGB pixels, for python to read.
shot() { import -window root -depth 8 rgb:"$work/screen.rgb"; }

# The sheet: the white run right of the form, ended by the grey desk, along the screen's middle
# row; its height follows from the sheet's 2100 × 2970 (0.1 mm). Prints "left top width".
shot
read -r sx sy sw < <("$road_python" - "$work/screen.rgb" <<'PY'
import sys
W, H = 1280, 1024
data = open(sys.argv[1], 'rb').read()
px = lambda x, y: data[3 * (y * W + x):3 * (y * W + x) + 3]
y = H // 2
runs, x = [], 0
while x < W:
    if px(x, y) == b'\xff\xff\xff':
        s = x
        while x < W and px(x, y) == b'\xff\xff\xff': x += 1
        runs.append((s, x))
    x += 1
left, right = max(runs, key=lambda r: r[0] if r[1] - r[0] > 200 else -1)
top = y
while top > 0 and px((left + right) // 2, top - 1) == b'\xff\xff\xff': top -= 1
print(left, top, right - left)
PY
)
[ -n "$sw" ] || fail "no sheet on the screen"
# The screen point of a sheet point in 0.1 mm (x right, y down from the sheet's corner).
at() { echo $((sx + $1 * sw / 2100)) $((sy + $2 * sw / 2100)); }

# The frame's size: 300 × 300 through the label sheet page's height and width fields.
for field in "120 431" "300 431"; do
  xdotool mousemove --sync $field click --repeat 3 1
  sleep 0.2
  xdotool key ctrl+a
  type_text 300
  xdotool key Tab
  sleep 0.3
done

# 編集 > グリッドにあわせて編集 > 10mm単位
press "$main" alt+e
sleep 0.4
xdotool key g t
sleep 0.4

# The frame tool is on at start: a click near (505, 505) snaps to (500, 500).
read -r x y < <(at 505 505)
xdotool mousemove --sync "$x" "$y" click 1
sleep 0.5

# The text area tool: the ninth button of the toolbars' row (new, open, save, two zooms, about,
# then the seven tools), found as the ninth cluster of coloured columns.
shot
tool=$("$road_python" - "$work/screen.rgb" <<'PY'
import sys
W = 1280
data = open(sys.argv[1], 'rb').read()
px = lambda x, y: data[3 * (y * W + x):3 * (y * W + x) + 3]
# The toolbar row: the first row below the menu bar whose left icon has dark pixels.
best = None
for y in range(40, 90):
    cols = [x for x in range(0, 400) if sum(px(x, y)) < 3 * 150]
    if len(cols) > 40: best = y; break
y0 = best
clusters, run = [], None
for x in range(0, 400):
    ink = any(sum(px(x, y)) < 3 * 200 for y in range(y0 - 6, y0 + 7))
    if ink and run is None: run = x
    if not ink and run is not None:
        if x - run >= 8: clusters.append((run + x) // 2)
        run = None
print(clusters[8], y0)
PY
)
[ -n "$tool" ] || fail "no toolbar found"
xdotool mousemove --sync $tool click 1
sleep 0.5
# Inside the frame: a click near (604, 596) snaps to (600, 600).
read -r x y < <(at 604 596)
xdotool mousemove --sync "$x" "$y" click 1
sleep 0.5

# ファイル > 名前を付けて保存
press "$main" alt+f
sleep 0.4
xdotool key a
saveas=$(wait_dialog miravel)
[ -n "$saveas" ] || fail "Save As did not open the file dialog"
sleep 0.5
answer_file_dialog "$saveas" "$work/clicks.kzt"
wait_file clicks.kzt "the template was not saved"

got=$("$rects" clicks.kzt) || fail "the saved template does not read"
want=$(printf 'L title 500 -500 800 -800\nT title 600 -600 700 -700')
[ "$got" = "$want" ] || fail "the template holds
$got
instead of
$want"
