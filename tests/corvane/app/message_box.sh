#!/usr/bin/env bash
# The question on closing a changed catalogue, as a user meets it in the running program under a
# window manager.
#   message_box.sh <corvane> <corvane_send_fixture> <label file> <case>
# Cases:
#   letters  N alone closes without saving, Y alone saves and closes
#   look     the box shows its question icon and is wide enough for its whole title
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/../../roads/roads.sh"
corvane=$(realpath "$1") fixture=$(realpath "$2") label=$(realpath "$3") case=$4

"$fixture" "$work" files "$label" || fail "fixture not written"
cp "$work/catalogue.kzr" "$work/before.kzr"
start_display
cd "$work" || exit 1

# Starts the program on the catalogue, adds a tape and closes the window: the question stands
# over it; its window is in $question, the program's pid in $pid.
ask_on_close() {
  start "$corvane" "$work/catalogue.kzr"
  pid=$started
  main=$(wait_window corvane "catalogue.kzr - ビデオテープ Ostrela　データベース")
  [ -n "$main" ] || fail "no catalogue window"
  choose "$main" corvane alt+e v a
  local dialog
  dialog=$(wait_dialog corvane)
  [ -n "$dialog" ] || fail "no tape dialog"
  activate "$dialog"
  type_text K90
  xdotool key Return
  wait_gone "$dialog"
  press "$main" alt+F4
  question=$(wait_dialog corvane)
  [ -n "$question" ] || fail "no question on closing a changed catalogue"
}

case $case in
letters)
  ask_on_close
  # The letter alone, as the buttons はい(Y) and いいえ(N) take it.
  press "$question" n
  wait_exit "$pid"
  cmp -s "$work/catalogue.kzr" "$work/before.kzr" || fail "N saved the catalogue"
  ask_on_close
  press "$question" y
  wait_exit "$pid"
  wait_file_replaced "$work/catalogue.kzr" "$work/before.kzr" "Y did not save the catalogue"
  grep -qaF K90 "$work/catalogue.kzr" || fail "the saved catalogue lacks the added tape"
  ;;
look)
  ask_on_close
  read -r qx qy < <(window_origin "$question")
  read -r qw qh < <(xwininfo -id "$question" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
  # The icon stands left of the text: the box's left quarter, above its buttons, holds coloured
  # pixels (the toolkit's question icon is blue); text, buttons and background are grey.
  deadline=$(road_end 15)
  while [ $SECONDS -lt $deadline ]; do
    coloured=$(import -window root -crop "$((qw / 4))x$((qh * 2 / 3))+$qx+$qy" -depth 8 ppm:- 2>/dev/null | "$road_python" -c '
import sys
data = sys.stdin.buffer.read()
magic, size, maxval, pixels = data.split(b"\n", 3)
print(sum(1 for i in range(0, len(pixels) - 2, 3) if max(pixels[i:i + 3]) - min(pixels[i:i + 3]) > 60))')
    [ "${coloured:-0}" -gt 100 ] && break
    sleep 0.1
  done
  [ "${coloured:-0}" -gt 100 ] || fail "the question shows no icon ($coloured coloured pixels)"
  # The title in the window manager's title font (openbox's default: sans, 8 points, bold),
  # beside its icon and three buttons, which take less than 80 pixels.
  title=$(window_name "$question")
  [ "$title" = "ビデオテープ Ostrela データベース" ] || fail "the question is titled \"$title\""
  needed=$("$road_python" - "$title" <<'PY'
import sys
import gi
gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo
layout = Pango.Layout.new(PangoCairo.FontMap.get_default().create_context())
layout.set_font_description(Pango.FontDescription("sans bold 8"))
layout.set_text(sys.argv[1], -1)
print(layout.get_pixel_size()[0] + 80)
PY
)
  [ -n "$needed" ] || fail "could not measure the title"
  [ "$qw" -ge "$needed" ] || fail "the question is $qw pixels wide; its whole title needs $needed"
  press "$question" Escape
  wait_gone "$question"
  ;;
*) fail "no case $case" ;;
esac
exit 0
