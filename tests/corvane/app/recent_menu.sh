#!/usr/bin/env bash
# The File menu after the recent-file list changed, in the running program under a window
# manager: the first opening shows the same whole menu as the next one, when the list changed at
# start (the catalogue on the command line) and when it changed on the way (another catalogue
# opened with Ctrl+O).
#   recent_menu.sh <corvane> <corvane_send_fixture> <label file>
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/../../roads/roads.sh"
corvane=$(realpath "$1") fixture=$(realpath "$2") label=$(realpath "$3")

"$fixture" "$work" files "$label" || fail "fixture not written"
cp "$work/catalogue.kzr" "$work/second.kzr"
start_display
cd "$work" || exit 1
start "$corvane" "$work/catalogue.kzr"
pid=$started
main=$(wait_window corvane "catalogue.kzr - ビデオテープ Ostrela　データベース")
[ -n "$main" ] || fail "no catalogue window"
xdotool mousemove 1200 1000

# Opens the File menu, keeps its picture in $1.png and closes it again.
file_menu() {
  press "$main" alt+f
  local popup
  popup=$(wait_popup corvane)
  [ -n "$popup" ] || fail "the File menu did not open ($1)"
  # The picture once the menu stands still: two equal pictures in a row.
  local previous='' end
  end=$(road_end 15)
  while [ "$SECONDS" -lt "$end" ]; do
    import -window "$popup" "$work/$1.ppm" 2>/dev/null
    [ -n "$previous" ] && cmp -s "$work/$1.ppm" "$previous" && break
    cp "$work/$1.ppm" "$work/$1.previous.ppm"
    previous=$work/$1.previous.ppm
    sleep 0.1
  done
  xdotool key Escape
  wait_gone "$popup"
}
same_menu() {
  file_menu "$1-first"
  file_menu "$1-second"
  cmp -s "$work/$1-first.ppm" "$work/$1-second.ppm" ||
    fail "the first File menu after the list changed differs from the next ($1): see $1-first.ppm"
}
same_menu start

press "$main" ctrl+o
dialog=$(wait_dialog corvane)
[ -n "$dialog" ] || fail "no open dialog"
answer_file_dialog "$dialog" "$work/second.kzr"
[ -n "$(wait_window corvane "second.kzr - ビデオテープ Ostrela　データベース")" ] || fail "second.kzr did not open"
same_menu opened
press "$main" alt+F4
wait_exit "$pid"
exit 0
