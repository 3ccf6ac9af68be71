#!/usr/bin/env bash
# The template editor as a person uses it, on a display and window manager of its own: on the
# 10 mm grid, a click adds a label frame of the size the page's fields give, a click in the text
# area tool adds a text area inside it, and Save As writes both where the clicks put them.
#   click_add.sh <miravel> <template_rects>
exe=$(realpath "$1")
rects=$(realpath "$2")
. "$(dirname "$0")/../../roads/roads.sh"
. "$(dirname "$0")/miravel.sh"
cd "$work"
start_display
start "$exe"
pid=$started
main=$(wait_window miravel "無題 - ビデオテープ Ostrela　ラベルシートテンプレートエディタ")
[ -n "$main" ] || fail "no main window"
# The window opens maximised; the fields below are where the maximised form has them, and the
# sheet is found once it is drawn there.
wait_maximized "$main"
find_sheet

# The frame's size: 300 × 300 through the label sheet page's height and width fields.
for field in "85 323" "215 323"; do
  xdotool mousemove --sync $field click --repeat 3 1
  xdotool key ctrl+a
  type_text 300
  xdotool key Tab
done

# 編集 > グリッドにあわせて編集 > 10mm単位
choose "$main" miravel alt+e g t

# The frame tool is on at start: a click near (505, 505) snaps to (500, 500).
read -r x y < <(at 505 505)
xdotool mousemove --sync "$x" "$y" click 1

# The text area tool, then a click inside the frame: near (604, 596) snaps to (600, 600).
read -r bx by < <(tool_button 8)
[ -n "$bx" ] || fail "no toolbar found"
xdotool mousemove --sync "$bx" "$by" click 1
read -r x y < <(at 604 596)
xdotool mousemove --sync "$x" "$y" click 1

# ファイル > 名前を付けて保存
choose "$main" miravel alt+f a
saveas=$(wait_dialog miravel)
[ -n "$saveas" ] || fail "Save As did not open the file dialog"
answer_file_dialog "$saveas" "$work/clicks.kzt"
wait_file clicks.kzt "the template was not saved"

got=$("$rects" clicks.kzt) || fail "the saved template does not read"
want=$(printf 'L title 500 -500 800 -800\nT title 600 -600 700 -700')
[ "$got" = "$want" ] || fail "the template holds
$got
instead of
$want"
exit 0
