#!/usr/bin/env bash
# What the template editor's real-process tests share, sourced after tests/roads/roads.sh: the
# sheet and the toolbar buttons found on the screen, each waited for until it shows.

# The screen as rows of RGB pixels, for python to read.
shot() { import -window root -depth 8 rgb:"$work/screen.rgb"; }

# Waits up to 30 s for the sheet of the maximised window: the white run right of the form, ended
# by the grey desk, along the screen's middle row, wider than the sheet of the window before it
# was maximised; its height follows from the sheet's 2100 × 2970 (0.1 mm). Sets sx, sy (its top
# left corner on the screen) and sw (its width in pixels).
find_sheet() {
  sx='' sy='' sw=''
  local end
  end=$(road_end 30)
  while [ "$SECONDS" -lt "$end" ]; do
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
runs = [r for r in runs if r[1] - r[0] > 500 and r[0] > 300]
if runs:
    left, right = runs[-1]
    top = y
    while top > 0 and px((left + right) // 2, top - 1) == b'\xff\xff\xff': top -= 1
    print(left, top, right - left)
PY
)
    [ -n "$sw" ] && return 0
    sleep 0.2
  done
  fail "no sheet on the screen"
}
# The screen point of a sheet point in 0.1 mm (x right, y down from the sheet's corner).
at() { echo $((sx + $1 * sw / 2100)) $((sy + $2 * sw / 2100)); }

# Waits up to 30 s for the toolbars' row and prints the screen point "x y" of its button $1,
# counted from 0: new, open, save, two zooms, about, then the seven tools (add frame, edit
# frames, add text area, edit text areas, draw lines, table, edit lines). Each button is a
# cluster of dark columns.
tool_button() {
  local got end
  end=$(road_end 30)
  while [ "$SECONDS" -lt "$end" ]; do
    shot
    got=$("$road_python" - "$work/screen.rgb" "$1" <<'PY'
import sys
W = 1280
data = open(sys.argv[1], 'rb').read()
n = int(sys.argv[2])
px = lambda x, y: data[3 * (y * W + x):3 * (y * W + x) + 3]
# The toolbar row: the first row below the menu bar whose left icon has dark pixels.
y0 = None
for y in range(40, 90):
    if len([x for x in range(0, 400) if sum(px(x, y)) < 3 * 150]) > 40: y0 = y; break
if y0 is not None:
    clusters, run = [], None
    for x in range(0, 400):
        ink = any(sum(px(x, y)) < 3 * 200 for y in range(y0 - 6, y0 + 7))
        if ink and run is None: run = x
        if not ink and run is not None:
            if x - run >= 8: clusters.append((run + x) // 2)
            run = None
    if len(clusters) > n: print(clusters[n], y0)
PY
)
    [ -n "$got" ] && { echo "$got"; return 0; }
    sleep 0.2
  done
}

# Stamps the file $1 old, so that wait_rewritten sees the next save.
stamp_old() { touch -d '2000-01-01' "$1"; }
# Waits up to 30 s until the file $1, stamped old, is written again; fails with $2. A save
# renames a whole file into place.
wait_rewritten() {
  local end
  end=$(road_end 30)
  until [ "$(stat -c %Y "$1")" != "$(date -d 2000-01-01 +%s)" ] && [ -s "$1" ]; do
    [ "$SECONDS" -ge "$end" ] && fail "$2"
    sleep 0.1
  done
}
# The template editor's dialog (a window transient for another) shown now, if any.
dialog_now() {
  for w in $(xdotool search --onlyvisible --classname miravel 2>/dev/null); do
    xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && { echo "$w"; return; }
  done
}
