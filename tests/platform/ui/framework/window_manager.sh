#!/usr/bin/env bash
# Starts each program under a real window manager on a display of its own and checks the main
# window as a user meets it: maximised at start, 800 × 600 and fully on the screen after it is
# restored, not resized by a drag at the status bar's corner, maximised and restored again, and
# no toolkit warning printed on the way.
#   window_manager.sh <executable>...
set -u
# shellcheck source=tests/roads/roads.sh
. "$(dirname "$0")/../../../roads/roads.sh"
start_display
fail=0
# A check that fails is reported with a screenshot of its own; the checks after it still run.
check() {
  if ! eval "$2"; then
    fail=$((fail + 1))
    echo "$1: $3"
    import -window root "$work/failure-$fail.png" 2>/dev/null && echo "screenshot: $work/failure-$fail.png"
  fi
}
# Runs the test $2... every 0.1 s until it holds, for up to $1 seconds.
until_true() {
  local end
  end=$(road_end "$1")
  shift
  until eval "$*"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}
# The main window of a program: a question it asks at start (a new label sheet's edit mode)
# stands over it as a transient window.
main_window() {
  for w in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
    xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' || echo "$w"
  done | tail -n 1
}
size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'; }
for exe in "$@"; do
  exe=$(realpath "$exe")
  name=$(basename "$exe")
  home=$work/$name
  mkdir -p "$home"
  (cd "$home" && XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home exec "$exe" >"$home/log" 2>&1) &
  pid=$!
  road_pids+=("$pid")
  win=
  until_true 30 'win=$(main_window "$name") && [ -n "$win" ] && state=$(xprop -id "$win" _NET_WM_STATE 2>/dev/null) &&
      [[ $state == *MAXIMIZED_HORZ* ]] && [ "$(xwininfo -id "$win" | awk "/Width:/ {print \$2}")" -ge 1270 ]'
  if [ -z "$win" ]; then check "$name" false "no window"; kill $pid; continue; fi
  state=$(xprop -id "$win" _NET_WM_STATE)
  check "$name" '[[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]]' "not maximised at start ($state)"
  read -r w h < <(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
  check "$name" '[ "$w" -ge 1270 ]' "maximised but only $w pixels wide"
  wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
  x=-1 y=-1
  until_true 15 'read -r x y w h < <(xwininfo -id "$win" | awk "/Absolute upper-left X:/ {x=\$4} /Absolute upper-left Y:/ {y=\$4} /Width:/ {w=\$2} /Height:/ {h=\$2} END {print x, y, w, h}") && [ "$w" -lt 1270 ]'
  check "$name" '[ "$w" -ge 790 ] && [ "$w" -le 810 ] && [ "$h" -ge 570 ] && [ "$h" -le 610 ]' "restored to ${w} × ${h}, not 800 × 600"
  check "$name" '[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ]' "restored at $x,$y ${w}×${h}: not fully on the screen"

  # The status bar's corner, where a size grip would be: a drag there leaves the size alone. The
  # pointer moves on while the button is down, for as long as a grip would need to follow it.
  xdotool mousemove $((x + w - 3)) $((y + h - 3)) mousedown 1
  for step in $(seq 1 20); do
    xdotool mousemove $((x + w - 3 + step * 6)) $((y + h - 3 + step * 5))
    read -r w2 h2 < <(size "$win")
    [ "$w2 $h2" != "$w $h" ] && break
    sleep 0.1
  done
  xdotool mouseup 1
  check "$name" '[ "$w2 $h2" = "$w $h" ]' "the status bar's corner resized the window from ${w} × ${h} to ${w2} × ${h2}"

  # Maximising again and restoring still work after that.
  wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
  state=; w3=0 h3=0
  until_true 15 'state=$(xprop -id "$win" _NET_WM_STATE 2>/dev/null); read -r w3 h3 < <(size "$win"); [[ $state == *MAXIMIZED_HORZ* ]] && [ "$w3" -ge 1270 ]'
  check "$name" '[[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]] && [ "$w3" -ge 1270 ]' "not maximised again ($state, $w3 wide)"
  wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
  until_true 15 'read -r w3 h3 < <(size "$win"); [ "$w3" -lt 1270 ]'
  check "$name" '[ "$w3 $h3" = "$w $h" ]' "restored again to ${w3} × ${h3}, not ${w} × ${h}"
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
  warnings=$(grep -E 'Gtk-CRITICAL|Gtk-WARNING|GLib-GObject-CRITICAL' "$home/log" | head -n 3)
  check "$name" '[ -z "$warnings" ]' "printed at start: $warnings"
done
[ "$fail" -eq 0 ]
