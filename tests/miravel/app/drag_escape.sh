#!/usr/bin/env bash
# The template editor's drags cancelled with Escape, pressed through the X server: a label frame
# and a text area dragged with the mouse and Escape pressed before the release stay where they
# were, no undo snapshot is written and the document is not modified (Exit asks nothing). A
# drag released without Escape moves the frame, so the presses did grab it.
#   drag_escape.sh <miravel> <template_rects> <template with a frame and a text area inside it>
exe=$(realpath "$1")
rects=$(realpath "$2")
. "$(dirname "$0")/../../roads/roads.sh"
. "$(dirname "$0")/miravel.sh"
cp "$(realpath "$3")" "$work/drag.kzt"
cd "$work"
want=$("$rects" drag.kzt)
start_display
# Starts the editor on the template and waits for its sheet; its pid goes to pid, its window to main.
open_template() {
  start "$exe" drag.kzt
  pid=$started
  main=$(wait_window miravel "drag.kzt - ビデオテープ Ostrela　ラベルシートテンプレートエディタ")
  [ -n "$main" ] || fail "no main window"
  wait_maximized "$main"
  find_sheet
}
open_template

# Presses at the sheet point ($1, $2), drags by ($3, $4) in 0.1 mm, presses Escape when $5 is
# given, and releases.
drag() {
  local x y
  read -r x y < <(at "$1" "$2")
  xdotool mousemove --sync "$x" "$y" mousedown 1
  for s in 1 2 3 4 5; do
    read -r x y < <(at $(($1 + $3 * s / 5)) $(($2 + $4 * s / 5)))
    xdotool mousemove --sync "$x" "$y"
  done
  [ -n "${5:-}" ] && xdotool key Escape
  xdotool mouseup 1
  # What comes next reaches the window it is meant for only once the view lets the pointer go.
  wait_pointer_free
}

# The frame in the frame tool, inside it but beside the text area; then the text area in the
# text area tool.
read -r bx by < <(tool_button 7)
[ -n "$bx" ] || fail "no toolbar found"
xdotool mousemove --sync "$bx" "$by" click 1
drag 550 750 230 -170 Escape
read -r bx by < <(tool_button 9)
xdotool mousemove --sync "$bx" "$by" click 1
drag 650 650 -180 240 Escape

# Exit: an unmodified document closes without asking.
choose "$main" miravel alt+f x
end=$(road_end 30)
while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do
  [ -n "$(dialog_now)" ] && fail "the cancelled drags left the document modified"
  sleep 0.1
done
wait_exit "$pid"
ls KZR* 2>/dev/null && fail "the cancelled drags wrote an undo snapshot"
[ "$("$rects" drag.kzt)" = "$want" ] || fail "the template file changed"

# Again, with a drag that is released: the frame moves, and the document asks to be saved.
open_template
read -r bx by < <(tool_button 7)
xdotool mousemove --sync "$bx" "$by" click 1
drag 550 750 230 -170
stamp_old drag.kzt
press "$main" ctrl+s
wait_rewritten drag.kzt "Ctrl+S did not save the moved frame"
got=$("$rects" drag.kzt)
[ "$got" != "$want" ] || fail "the drag released without Escape did not move the frame"
[ "$(echo "$got" | grep -c '^L title')" = 1 ] || fail "the template holds $got"
[ -e KZRTUTmpFile.dat ] || ls KZR* >/dev/null 2>&1 || fail "the completed drag wrote no undo snapshot"
exit 0
