#!/usr/bin/env bash
# Drags in the template editor that end where the mouse button came up, however quick the hand:
# each move waited for on the X server, then the release as an input of its own. On the 10 mm
# grid, so that every point the drag passes snaps to a point of its own.
#   pencil    three ruled lines drawn with the pencil: each saved with its exact end
#   table     a rectangle dragged in the table tool: the table dialog opens, and OK makes the
#             table's four sides on the dragged rectangle
#   line_end  the end of a ruled line dragged in the line-edit tool with Home held: the end lands
#             where the button came up, the start stays
#   drag_release.sh <case> <miravel> <template_lines>
case_=$1
exe=$(realpath "$2")
lines=$(realpath "$3")
. "$(dirname "$0")/../../roads/roads.sh"
. "$(dirname "$0")/miravel.sh"
cd "$work" || exit 1
case $case_ in
  line_end) "$lines" --new sheet.kzt 200 -500 1000 -500 ;;
  pencil | table) "$lines" --new sheet.kzt ;;
  *) fail "no such case" ;;
esac || fail "the template was not written"
start_display
start "$exe" sheet.kzt
main=$(wait_window miravel "sheet.kzt - ビデオテープ Ostrela　ラベルシートテンプレートエディタ")
[ -n "$main" ] || fail "no main window"
wait_maximized "$main"
find_sheet

# 編集 > グリッドにあわせて編集 > 10mm単位
choose "$main" miravel alt+e g t

# The tool button $1 (tool_button's count), clicked. The line-edit tool's light arrow shows no
# cluster of its own: it stands one button's width right of the table tool.
tool() {
  local bx by px
  if [ "$1" = 12 ]; then
    read -r px by < <(tool_button 10)
    read -r bx by < <(tool_button 11)
    [ -n "$px" ] && [ -n "$bx" ] && bx=$((2 * bx - px))
  else
    read -r bx by < <(tool_button "$1")
  fi
  [ -n "$bx" ] || fail "no toolbar found"
  xdotool mousemove --sync "$bx" "$by" click 1
}
# Presses at the sheet point of the first two arguments (0.1 mm, y down), moves through the
# points of the pairs that follow, each move waited for, and releases at the last.
drag() {
  local x y
  read -r x y < <(at "$1" "$2")
  xdotool mousemove --sync "$x" "$y" mousedown 1
  shift 2
  while [ $# -ge 2 ]; do
    read -r x y < <(at "$1" "$2")
    xdotool mousemove --sync "$x" "$y"
    shift 2
  done
  xdotool mouseup 1
  # What comes next reaches the window it is meant for only once the view lets the pointer go.
  wait_pointer_free
}
# Saves with Ctrl+S and waits until the file is written again.
save() {
  stamp_old sheet.kzt
  press "$main" ctrl+s
  wait_rewritten sheet.kzt "Ctrl+S did not save the template"
}
# Fails unless the saved template's ruled lines are $1, one a line.
expect_lines() {
  local got
  got=$("$lines" sheet.kzt) || fail "the saved template does not read"
  [ "$got" = "$1" ] || fail "the saved template's ruled lines are
$got
instead of
$1"
}

case $case_ in
  pencil)
    tool 10
    for y in 300 600 900; do
      drag 200 "$y" 400 "$y" 700 "$y" 1000 "$y" 1300 "$y" 1400 "$y" 1500 "$y"
    done
    save
    expect_lines "$(printf 'title 200 -300 1500 -300\ntitle 200 -600 1500 -600\ntitle 200 -900 1500 -900')"
    ;;
  table)
    tool 11
    drag 300 400 500 600 800 800 1000 1000 1100 1050 1200 1100
    dialog=$(wait_dialog miravel)
    [ -n "$dialog" ] || fail "the table dialog did not open"
    [ "$(window_name "$dialog")" = "罫線（表）" ] || fail "the drag opened $(window_name "$dialog")"
    # OK with the dialog's own values: all four sides, one row, one column.
    press "$dialog" Return
    wait_gone "$dialog"
    save
    expect_lines "$(printf 'title 300 -400 1200 -400\ntitle 300 -1100 1200 -1100\ntitle 300 -400 300 -1100\ntitle 1200 -400 1200 -1100')"
    ;;
  line_end)
    tool 12
    # Home held moves only the end of the line picked at its middle. The view reads the key as
    # the keyboard holds it when it takes the press, which a busy program does after the drag is
    # sent: Home stays down until the save, which comes after the drag in the program's queue.
    xdotool keydown Home
    drag 600 500 700 600 900 700 1000 800 1050 850 1100 900
    save
    xdotool keyup Home
    expect_lines 'title 200 -500 1500 -900'
    ;;
esac
exit 0
