#!/usr/bin/env bash
# The tape dialog's controls as a user drives them with real keys and clicks, in the running
# program under a window manager: each case adds a tape through Edit > Videotape > Add, saves the
# catalogue and looks for what the keys should have written in the saved file.
#   dialog_keys.sh <corvane> <corvane_send_fixture> <label file> <case>
# Cases:
#   date_after_pick  a day picked with the mouse leaves the keys with the date field
#   date_keys        Tab reaches the date field, digits and arrows set it, Alt+Down opens the
#                    calendar, which moves by a year, picks with Enter and closes alone with Escape
#   combo_tab        an editable combo box is one Tab stop
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/../../roads/roads.sh"
corvane=$(realpath "$1") fixture=$(realpath "$2") label=$(realpath "$3") case=$4

"$fixture" "$work" files "$label" || fail "fixture not written"
start_display
cd "$work" || exit 1
start "$corvane" "$work/catalogue.kzr"
pid=$started
main=$(wait_window corvane "catalogue.kzr - ビデオテープ Ostrela　データベース")
[ -n "$main" ] || fail "no catalogue window"
cp "$work/catalogue.kzr" "$work/before.kzr"

# Edit > Videotape > Add; the dialog opens with the focus in the management number.
choose "$main" corvane alt+e v a
dialog=$(wait_dialog corvane)
[ -n "$dialog" ] || fail "no tape dialog"
activate "$dialog"

# A dialog-unit point of the tape dialog (347 × 168 units) on the screen.
read -r dx dy < <(window_origin "$dialog")
read -r dw dh < <(xwininfo -id "$dialog" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
at() { echo $((dx + $1 * dw / 347)) $((dy + $2 * dh / 168)); }

# The calendar: a window of the program's own that the window manager does not frame.
wait_calendar() {
  local w end
  end=$(road_end 30)
  while [ "$SECONDS" -lt "$end" ]; do
    for w in $(xdotool search --onlyvisible --classname corvane 2>/dev/null); do
      xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && { echo "$w"; return; }
    done
    sleep 0.1
  done
}
# OK, then Ctrl+S; the saved catalogue must differ from the fixture's.
ok_and_save() {
  press "$dialog" "$@"
  wait_gone "$dialog"
  press "$main" ctrl+s
  wait_file_replaced "$work/catalogue.kzr" "$work/before.kzr" "the catalogue was not saved"
}
saved_has() { grep -qaF "$1" "$work/catalogue.kzr"; }

y=$(date +%Y) m=$(date +%m)
case $case in
date_after_pick)
  type_text K77
  # The date picker's button, at the right end of its field (263, 58, 77 × 12 units).
  read -r bx by < <(at 336 64)
  xdotool mousemove "$bx" "$by" click 1
  calendar=$(wait_calendar)
  [ -n "$calendar" ] || fail "the calendar did not open"
  # The calendar is nine equal rows (month, weekdays, six weeks, today) of seven cells; the
  # third week's Wednesday is a day of every month.
  read -r cx cy < <(window_origin "$calendar")
  read -r cw ch < <(xwininfo -id "$calendar" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
  cell_w=$(((cw - 10) / 7)) cell_h=$(((ch - 10) / 9))
  xdotool mousemove $((cx + 5 + cell_w * 7 / 2)) $((cy + 5 + cell_h * 9 / 2)) click 1
  wait_gone "$calendar"
  first=$(date -d "$y-$m-01" +%w)
  day=$(printf %02d $((14 + 3 - first + 1)))
  # Up steps the date's year; in the management number it would do nothing.
  xdotool key --delay 60 Up
  ok_and_save Return
  saved_has K77 || fail "no tape K77 in the saved catalogue"
  saved_has "$((y + 1))/$m/$day" || fail "the date is not $((y + 1))/$m/$day: the keys did not reach the date field"
  ;;
date_keys)
  type_text K78
  # Management number, recording mode, title, rating, genre, minutes, date.
  xdotool key --delay 60 Tab Tab Tab Tab Tab Tab
  type_text 19700305
  # Back to the year, one up; on to the month, one down: 1971/02/05.
  xdotool key --delay 60 Left Left Up Right Down
  # The calendar opens on that day; Ctrl+Page Up goes a year back, Right a day on, Enter picks.
  xdotool key alt+Down
  calendar=$(wait_calendar)
  [ -n "$calendar" ] || fail "Alt+Down did not open the calendar"
  xdotool key --delay 60 ctrl+Prior Right Return
  wait_gone "$calendar"
  # Escape closes the calendar and leaves the dialog open.
  xdotool key alt+Down
  calendar=$(wait_calendar)
  [ -n "$calendar" ] || fail "Alt+Down did not open the calendar again"
  xdotool key Escape
  wait_gone "$calendar"
  xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable || fail "Escape in the calendar closed the dialog"
  # The month is still the current field: 1970/03/06.
  xdotool key --delay 60 Up
  ok_and_save Return
  saved_has K78 || fail "no tape K78 in the saved catalogue"
  saved_has 1970/03/06 || fail "the date typed and stepped is not 1970/03/06"
  ;;
combo_tab)
  type_text K79
  # Management number, recording mode, title; rating, genre: one stop each.
  xdotool key --delay 60 Tab Tab
  type_text title79
  xdotool key --delay 60 Tab Tab
  type_text genre79
  ok_and_save Return
  saved_has title79 || fail "no title79 in the saved catalogue"
  saved_has genre79 || fail "two Tabs from the title did not reach the genre"
  ;;
*) fail "no case $case" ;;
esac
press "$main" alt+F4
wait_exit "$pid"
exit 0
