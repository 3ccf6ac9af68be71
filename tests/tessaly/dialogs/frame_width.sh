#!/usr/bin/env bash
# The frame-line width of a text area as a user gives it in the running program, under a window
# manager: title area 1 is selected with a click and 文字列編集領域 > 枠線 opened from the keyboard;
# a click in the width field, 20 typed, two clicks on the up arrow and Up in the field, OK and
# Ctrl+S save 23. Then 51 typed is refused on OK with a message and the dialog stays.
#   frame_width.sh <tessaly> <label_file> <label file of a new document>
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/../../roads/roads.sh"
tessaly=$(realpath "$1")
label_file=$(realpath "$2")
cp "$(realpath "$3")" "$work/sheet.kzl"
cd "$work" || exit 1
start_display
start "$tessaly" sheet.kzl
main=$(wait_window tessaly "sheet.kzl - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$main" ] || fail "no label editor window"
activate "$main"

# The middle of title label 1, framed in pure red.
read -r cx cy _ < <(red_frame_centre)
[ -n "${cx:-}" ] || fail "title label 1 is not on the screen"

# Selects the area (a save drops the selection) and opens the dialog; $dialog is its window, and
# at() turns its dialog units (138 × 167) into a screen point. The item is greyed until the
# program has taken the click: then K chooses nothing, and the menu is closed and opened again.
open_dialog() {
  local end
  activate "$main"
  xdotool mousemove "$cx" "$cy" click 1
  wait_pointer_free
  dialog=''
  for _ in 1 2 3 4 5; do
    press "$main" alt+r
    wait_popups 1 tessaly
    xdotool key k
    end=$(road_end 3)
    while [ -z "$dialog" ] && [ "$SECONDS" -lt "$end" ]; do
      dialog=$(window tessaly "枠線")
      sleep 0.1
    done
    [ -n "$dialog" ] && break
    xdotool key Escape Escape
    wait_no_popups tessaly
  done
  [ -n "$dialog" ] || fail "no frame-line dialog"
  activate "$dialog"
  read -r dx dy < <(window_origin "$dialog")
  read -r dw dh < <(xwininfo -id "$dialog" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
}
at() { echo $((dx + $1 * dw / 138)) $((dy + $2 * dh / 167)); }
# The width field (7, 106, 50 × 12 units) and its up arrow (the upper half of the up-down at its
# right end).
field() { at 20 112; }
up_arrow() { at 53 108; }
# A click in the width field and its text replaced by $1.
type_width() {
  read -r fx fy < <(field)
  xdotool mousemove "$fx" "$fy" click 1
  xdotool key --delay 60 ctrl+a BackSpace
  type_text "$1"
}

open_dialog
type_width 20
read -r ux uy < <(up_arrow)
xdotool mousemove "$ux" "$uy" click 1 sleep 0.3 click 1 mousemove 1270 1010
# The field again has the keys: Up steps it as the arrow does.
read -r fx fy < <(field)
xdotool mousemove "$fx" "$fy" click 1 mousemove 1270 1010
xdotool key Up
press "$dialog" Return
wait_gone "$dialog"
touch -d '2000-01-01' sheet.kzl
before=$(stat -c %Y sheet.kzl)
press "$main" ctrl+s
end=$(road_end 30)
until [ "$(stat -c %Y sheet.kzl)" != "$before" ]; do
  [ "$SECONDS" -ge "$end" ] && fail "Ctrl+S did not save"
  sleep 0.1
done
width=$("$label_file" --frames sheet.kzl | awk '$1 == "T" && $2 == 0 {print $3}')
[ "$width" = 23 ] || fail "20 typed, two clicks on the up arrow and Up saved the width '$width', not 23"

# Past the range: OK says so and keeps the dialog.
open_dialog
type_width 51
press "$dialog" Return
message=''
end=$(road_end 30)
while [ -z "$message" ] && [ "$SECONDS" -lt "$end" ]; do
  message=$(shown_dialogs --classname tessaly | grep -vx "$dialog" | head -n 1)
  sleep 0.1
done
[ -n "$message" ] || fail "51 was taken without a message"
dismiss "$message" Return
shown "$dialog" || fail "the dialog closed on a width out of range"
dismiss "$dialog" Escape
exit 0
