#!/usr/bin/env bash
# Tessaly started as a user starts it, maximised and then restored to 800 × 600: each text of the
# sheet-setting pane shows whole on the screen, its ink as wide as the whole text drawn in the
# pane's face and size, where the text cut by one character would be narrower. Once they were
# cut at the last characters ("コンテンツラベル番") in both states.
#   sheet_setting_on_screen.sh <tessaly> <fonts.conf>
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/../../roads/roads.sh"
tessaly=$(realpath "$1")
# The program reads the face names' configuration from here, and the measure below does too.
export OSTRELA_FONTS_CONF
OSTRELA_FONTS_CONF=$(realpath "$2")
# The screenshots of each state stay in the test's own folder, kept when it fails.
shots=$work

# The pane's texts: the text, the columns its ink may take (dialog units from the pane's left:
# from the control before it to the one after it) and its row (0 title, 1 contents).
texts=("タイトルラベル番号：" 0 82 0
       "レイアウト：" 108 148 0
       "コンテンツラベル番号：" 0 82 1
       "レイアウト：" 108 148 1)

# The program's system of fonts: the system's configuration with the program's on top of it.
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>${FONTCONFIG_FILE:-/etc/fonts/fonts.conf}</include>
  <include>$OSTRELA_FONTS_CONF</include>
</fontconfig>
EOF

# With Pango, in the face the templates' "MS UI Gothic" resolves to and at 9 points on a display
# of 96 dots an inch, as the pane draws: the dialog unit's base (a full-width character and a
# line, eight units each way), then for each text the ink width of the whole text and of the text
# without its last character, a line each.
measure() {
  local args=() i
  for ((i = 0; i < ${#texts[@]}; i += 4)); do args+=("${texts[i]}"); done
  FONTCONFIG_FILE=$work/fonts.conf "$road_python" -c '
import sys
import gi
gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo
fonts = PangoCairo.FontMap.get_default()
context = fonts.create_context()
PangoCairo.context_set_resolution(context, 96)
font = fonts.load_font(context, Pango.FontDescription.from_string("MS UI Gothic 9"))
face = font.describe().get_family() if font else ""
installed = {f.get_name() for f in fonts.list_families()}
if face not in installed:
    face = next((f for f in ("IPAPGothic", "IPAGothic", "Noto Sans CJK JP") if f in installed), "")
if not face:
    sys.exit("no Japanese face for the dialogs")
desc = Pango.FontDescription.from_string(face + " 9")
layout = Pango.Layout.new(context)
layout.set_font_description(desc)
def width(text, ink):
    layout.set_text(text, -1)
    rect = layout.get_pixel_extents()[0 if ink else 1]
    return rect.width
line = Pango.units_to_double(context.get_metrics(desc, None).get_height())
print(max(width(c, False) for c in "国あアＷ："), round(line))
for text in sys.argv[1:]:
    print(width(text, True), width(text[:-1], True))
' "${args[@]}"
}

# Looks at the screenshot on the standard input for the pane in the window whose client area is
# "$1" (left top width height), with the texts and their measure; prints "whole" when every text
# shows whole, else what is wrong.
check_texts() {
  "$road_python" -c '
import sys
data = sys.stdin.buffer.read()
magic, size, maxval, pixels = data.split(b"\n", 3)
width, height = map(int, size.split())
left, top, w, h = map(int, sys.argv[1].split())
base_x, base_y = map(int, sys.argv[2].split())
widths = [tuple(map(int, m.split())) for m in sys.argv[3].split("\n")]
texts = sys.argv[4:]
px = lambda x, y: pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]
units = lambda u, base: (u * base + 4) // 8
# The window grey, at the top right of the menu bar; the pane has it too.
bg = px(left + w - 5, top)
# Any pixel off the grey by more than 8 in a channel: faint edges count, as Pango counts every
# pixel a glyph touches in its ink.
ink = lambda x, y: max(abs(a - b) for a, b in zip(px(x, y), bg)) > 8
# The sash under the pane: in the right column of the window, the first band of at least three
# rows off the grey below the menu bar and the tool bar.
x = left + w - 5
y, sash = top, None
while y < top + h and sash is None:
    if px(x, y) != bg and all(px(x, y + k) == px(x, y) for k in (1, 2)):
        sash = y
    y += 1
if sash is None:
    sys.exit("no sash under the pane")
# The left of the pane: right of the first pixel off the grey leftwards in its last row, the
# sash beside it.
x = left + w - 5
while x > left and px(x, sash - 2) == bg:
    x -= 1
if x == left:
    sys.exit("no sash left of the pane")
pane = x + 1
# The rows of ink in the columns from x0 to x1: from the bottom of the pane up, the first band
# of rows with ink is the contents row, the next the title row.
def bands(x0, x1):
    found, y = [], sash - 1
    while y > top and len(found) < 2:
        if any(ink(x, y) for x in range(x0, x1)):
            end = y
            while y > top and any(ink(x, y - 1) for x in range(x0, x1)):
                y -= 1
            found.append((y, end))
        y -= 1
    return found[::-1]
problems, rows = [], {}
for i in range(0, len(texts), 4):
    text, u0, u1, row = texts[i], int(texts[i + 1]), int(texts[i + 2]), int(texts[i + 3])
    whole, cut = widths[i // 4]
    if whole - cut < 3:
        sys.exit(f"{text}: the measure cannot tell it from its cut ({whole} and {cut} pixels)")
    x0, x1 = pane + units(u0, base_x), pane + units(u1, base_x)
    found = bands(x0, x1)
    if len(found) < 2:
        problems.append(f"{text}: no ink in its row, columns {x0}-{x1 - 1}")
        continue
    y0, y1 = found[row]
    rows.setdefault(row, []).append(y0)
    cols = [x for x in range(x0, x1) if any(ink(x, y) for y in range(y0, y1 + 1))]
    shown = cols[-1] - cols[0] + 1
    if abs(shown - whole) > 1:
        problems.append(f"{text}: {shown} pixels of ink at {cols[0]}-{cols[-1]}, rows {y0}-{y1}, "
                        f"not the {whole} of the whole text (cut by one character: {cut})")
# The two rows stand 18 units apart, as the template has them.
if not problems:
    gap = units(18, base_y)
    for y0, y1 in zip(rows[0], rows[1]):
        if abs(y1 - y0 - gap) > 2:
            problems.append(f"the rows of ink at {y0} and {y1} are not {gap} pixels apart")
print("; ".join(problems) or "whole")
' "$1" "${widths[0]}" "$(printf '%s\n' "${widths[@]:1}")" "${texts[@]}"
}

# Waits up to 30 s for the texts of the pane in the window $2 to show whole; $1 names the state,
# and its screenshot, the last one looked at, is $shots/$1.png.
check_state() {
  local end client verdict=''
  end=$(road_end 30)
  while :; do
    client="$(window_origin "$2") $(xwininfo -id "$2" 2>/dev/null | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')"
    import -window root "$shots/$1.png" 2>/dev/null &&
      verdict=$(convert "$shots/$1.png" -depth 8 ppm:- | check_texts "$client" 2>&1)
    [ "$verdict" = whole ] && return 0
    [ "$SECONDS" -ge "$end" ] && fail "$1: ${verdict:-no screenshot}"
    sleep 0.2
  done
}

mapfile -t widths < <(measure)
[ "${#widths[@]}" = $((${#texts[@]} / 4 + 1)) ] || fail "Pango did not measure the texts: ${widths[*]}"

start_display
cd "$work" || exit 1
start "$tessaly"
main=$(wait_window tessaly "無題 - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$main" ] || fail "no label editor window"
question=$(wait_window tessaly "編集モードの設定")
[ -n "$question" ] || fail "a new label sheet did not ask for the edit mode"
dismiss "$question" Return
wait_maximized "$main"
check_state maximised "$main"

restore_window "$main"
check_state restored "$main"
echo "the sheet-setting pane's texts show whole, maximised and restored"
