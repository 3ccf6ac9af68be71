#!/usr/bin/env bash
# The template road as a user drives it: in the template editor the sheet, margins and label
# frames are typed on the label sheet page and applied, default text areas are added with clicks
# in the add-area tool mode on the 10 mm grid, a ruled line is drawn with the pencil, the layout
# and print switches are ticked and applied, and the template is saved with Save As; its file
# must be exactly what the template model writes for those values. The label editor then opens
# it with its template dialog, takes the default areas, and saves the label sheet, which must
# carry the template's sheet, labels, areas, ruled lines, switches and name (the label file
# holds no margins).
#   template_editor_to_label_editor.sh <tessaly> <corvane> <miravel> <template_road>
source "$(dirname "$0")/roads.sh"
tessaly=$1
miravel=$3
road=$4
cd "$work"
start_display

# What the steps below change on a new template, in the pages' terms (y down from the top).
cat >changes <<'EOF'
sheet 2000 2800
margins title 20 30 40 50
label title 100 150 1500 200
label title 100 400 1500 200
margins contents 15 25 35 45
label contents 200 1000 800 700
text title 300 200 500 120
text contents 400 1200 300 100
text contents 400 1400 300 100
line title 200 300 1400 300
vertical title
frame title
round title
lines contents
EOF
"$road" write want.template <changes || fail "the template model did not write the expected template"

# Tab steps over the fields of a page; the field reached has its text selected.
tab() { xdotool key $(printf 'Tab %.0s' $(seq 1 "$1")); }
field() {  # tabs value: Tab on, then replace the field's text
  xdotool key $(printf 'Tab %.0s' $(seq 1 "$1")) ctrl+a type --delay 20 "$2"
}
# A click at (x, y) of the main window's client area.
click() { xdotool mousemove --window "$mainwin" "$1" "$2" click 1; }
# Waits up to 30 s until the sheet view shows a sheet of width $1 by height $2 (0.1 mm): the
# white rectangle right of the form, below the title bar, whose text is white too. Its left,
# top and width in screen pixels go to sx, sy and sw.
sheet_box() {
  local top bw bh end
  top=$(xwininfo -id "$mainwin" | sed -n 's/.*Absolute upper-left Y: *//p')
  end=$(road_end 30)
  while [ "$SECONDS" -lt "$end" ]; do
    import -window root "$work/screen.png"
    read -r bw bh sx sy < <(convert "$work/screen.png" -crop "+410+$top" +repage -fill black +opaque white -trim info:- 2>/dev/null |
      sed -nE 's/.* ([0-9]+)x([0-9]+) [0-9]+x[0-9]+\+([0-9]+)\+([0-9]+) .*/\1 \2 \3 \4/p')
    if [ -n "${bh:-}" ] && [ $((bw * $2 - bh * $1)) -le $((bw * $2 / 50)) ] && [ $((bh * $1 - bw * $2)) -le $((bw * $2 / 50)) ]; then
      sx=$((sx + 410)) sy=$((sy + top)) sw=$bw
      return 0
    fi
    sleep 0.2
  done
  fail "the sheet view does not show a sheet of $1 x $2"
}

# Waits up to 30 s, choosing the last entry of the file list each time, until the template
# dialog $1 previews a sheet of width $2 by height $3 (0.1 mm): white from the top left corner
# of the grey preview, on the scale of an A4 sheet that fills the preview. The location's
# completion list may still be open and take the keys: a click into the empty part of the file
# list closes it and gives the list the focus, so each round begins with one.
preview_shows() {
  local gw gh gx gy ww wh wx wy end
  end=$(road_end 30)
  while [ "$SECONDS" -lt "$end" ]; do
    activate "$1"
    xdotool mousemove --window "$1" 320 180 click 1
    sleep 0.4
    xdotool key End
    sleep 0.2
    import -window "$1" "$work/dialog.png"
    # The grey of the preview, without the specks of that grey in the dialog's text.
    read -r gw gh gx gy < <(convert "$work/dialog.png" -fill black +opaque 'rgb(128,128,128)' -morphology Open Square:2 \
      -trim info:- 2>/dev/null | sed -nE 's/.* ([0-9]+)x([0-9]+) [0-9]+x[0-9]+\+([0-9]+)\+([0-9]+) .*/\1 \2 \3 \4/p')
    [ -n "${gy:-}" ] || continue
    read -r ww wh wx wy < <(convert "$work/dialog.png" -crop "${gw}x$gh+$gx+$gy" +repage -fill black +opaque white \
      -trim info:- 2>/dev/null | sed -nE 's/.* ([0-9]+)x([0-9]+) [0-9]+x[0-9]+\+([0-9]+)\+([0-9]+) .*/\1 \2 \3 \4/p')
    [ -n "${wy:-}" ] && [ "$wx" -le 2 ] && [ "$wy" -le 2 ] &&
      [ $(((ww * 2100 - gw * $2) / 2100)) -ge -2 ] && [ $(((ww * 2100 - gw * $2) / 2100)) -le 2 ] &&
      [ $(((wh * 2970 - gh * $3) / 2970)) -ge -2 ] && [ $(((wh * 2970 - gh * $3) / 2970)) -le 2 ] && return 0
  done
  fail "the template dialog does not preview a sheet of $2 x $3 (grey ${gw:-?}x${gh:-?}, white ${ww:-?}x${wh:-?})"
}

# ---- The template editor ----
start "$miravel"
miravel_pid=$started
mainwin=$(wait_window miravel "無題 - ビデオテープ Ostrela　ラベルシートテンプレートエディタ")
[ -n "$mainwin" ] || fail "the template editor showed no main window"
# Once the new A4 sheet is drawn, the property sheet has passed the focus on to its first field,
# the sheet height.
sheet_box 2100 2970

# The label sheet page, title labels chosen: 縦, 横, kind list, 上, 下, 左, 右,
# X, Y, 高さ, 幅, then 追加.
press "$mainwin" ctrl+a
type_text 2800
field 1 2000
field 2 20
field 1 30
field 1 40
field 1 50
field 1 100
field 1 150
field 1 200
field 1 1500
tab 1
xdotool key space
# A second title label below it: back to Y, then 追加 again.
xdotool key shift+Tab shift+Tab shift+Tab ctrl+a type --delay 20 400
tab 3
xdotool key space
# Content labels: back to the kind list, choose the second kind, then its margins and a frame.
xdotool key $(printf 'shift+Tab %.0s' $(seq 1 9)) Down
field 1 15
field 1 25
field 1 35
field 1 45
field 1 200
field 1 1000
field 1 700
field 1 800
tab 1
xdotool key space
# 更新 under the sheet: only the Apply button puts the page into the template.
click 298 962
sheet_box 2000 2800

# Edit > snap to the grid > 10 mm, then the add-area tool mode from the mode toolbar.
choose "$mainwin" miravel alt+e g t

# A page's tab, clicked again once it is shown, so that the tabs have the focus whatever had it;
# the second click a few pixels beside the first, so that the two are not a double click.
page() {
  click "$1" 59
  click $(($1 + 8)) 59
}
# The text area page: 3 tabs on to the kind list (past the two check boxes), 2 more to X.
text_page() { page 135; }
text_page
field 6 120
field 1 500
click 212 36

# A click on the sheet point (x, y) in 0.1 mm, y down; the grid takes it to the nearest 10 mm.
sheet_click() {
  xdotool mousemove --sync $((sx + $1 * sw / 2000)) $((sy + $2 * sw / 2000)) click 1
}
sheet_click 304 196

# The content areas: the kind list to content labels, their size, two clicks.
text_page
tab 3
xdotool key Down
field 3 100
field 1 300
sheet_click 397 1203
sheet_click 402 1396

# A ruled line across the first title label, drawn with the pencil.
click 262 36
xdotool mousemove --sync $((sx + 196 * sw / 2000)) $((sy + 303 * sw / 2000)) mousedown 1
for x in 400 700 1000 1300 1398; do
  xdotool mousemove --sync $((sx + x * sw / 2000)) $((sy + 298 * sw / 2000))
done
xdotool mouseup 1
# The clicks that follow land on the pages only once the view has let the pointer go.
wait_pointer_free

# The switches, which the sheet's edits above would have reset on the pages: title areas
# vertical; on the print options page the title frames printed with round corners (the
# content corners stay disabled while their frames are not printed) and the content lines.
text_page
xdotool key Tab space
page 270
xdotool key Tab space Tab space Tab Tab Tab space
click 298 962

# Save As, typing the path.
press "$mainwin" ctrl+s
saveas=$(wait_dialog miravel)
[ -n "$saveas" ] || fail "Save did not open the file dialog of the template editor"
answer_file_dialog "$saveas" "$work/road-sheet.kzt"
wait_file "$work/road-sheet.kzt" "the template editor did not save the template"
# The title follows once the document is written and closed.
[ -n "$(wait_window miravel "road-sheet.kzt - ビデオテープ Ostrela　ラベルシートテンプレートエディタ")" ] ||
  fail "the template editor's title does not name the saved template"
cmp want.template road-sheet.kzt ||
  fail "the saved template is not what the template model writes:
$(diff <("$road" show want.template) <("$road" show road-sheet.kzt))"

choose "$mainwin" miravel alt+f x
wait_exit "$miravel_pid"

# ---- The label editor ----
start "$tessaly"
tessaly_pid=$started
mainwin=$(wait_window tessaly "無題 - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$mainwin" ] || fail "the label editor showed no main window"
question=$(wait_window tessaly "編集モードの設定")
[ -n "$question" ] || fail "the new label sheet did not ask for the edit mode"
press "$question" Escape
wait_gone "$question"

# File > テンプレートを開く: its dialog reads the template as it is chosen.
choose "$mainwin" tessaly alt+f t
dialog=$(wait_window tessaly "テンプレートファイルを開く")
[ -n "$dialog" ] || fail "the open-template command showed no template dialog"
# Into the folder, then the last of its entries, folders first: the one template there (the
# expected file has another extension). Its preview is the check that the dialog read it.
press "$dialog" ctrl+l
type_text "$work/"
xdotool key Return
preview_shows "$dialog" 2000 2800
xdotool key Return
wait_gone "$dialog"
# The template brings default areas: the question whether to take them, answered Yes.
asked=$(wait_dialog tessaly)
[ -n "$asked" ] || fail "the label editor did not ask whether to take the default areas"
press "$asked" Return
wait_gone "$asked"

press "$mainwin" ctrl+s
saveas=$(wait_dialog tessaly)
[ -n "$saveas" ] || fail "Save did not open the file dialog of the label editor"
answer_file_dialog "$saveas" "$work/sheet.kzl"
wait_file "$work/sheet.kzl" "the label editor did not save the sheet"
[ -n "$(wait_window tessaly "sheet.kzl - ビデオテープ Ostrela　ラベルエディタ")" ] ||
  fail "the label editor's title does not name the saved sheet"
"$road" check "road-sheet.kzt" sheet.kzl road-sheet || fail "the saved label sheet does not carry the template"

choose "$mainwin" tessaly alt+f x
wait_exit "$tessaly_pid"
exit 0
