#!/usr/bin/env bash
# What every road test does with the programs' windows: its own display under a real window
# manager, finding a program's windows by title, waiting for its dialogs, and pressing keys.
# Sourced by the road scripts; $work is the test's scratch folder, removed at exit.
set -u
# shellcheck source=tests/roads/display.sh
. "$(dirname "${BASH_SOURCE[0]}")/display.sh"
work=$(mktemp -d)
road_pids=()
road_cleanup() {
  for p in "${road_pids[@]}"; do kill "$p" 2>/dev/null; done
  display_stop
  rm -rf "$work"
}
trap road_cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# Fails the road with a message and a screenshot of the display in /tmp/<road>_fail.png.
fail() {
  echo "$*"
  import -window root "/tmp/$(basename "$0" .sh)_fail.png" 2>/dev/null
  exit 1
}

# A display of the road's own (no other test takes its keys), with openbox on it.
start_display() { display_start "$work/display" || fail "the road's display did not come up"; }

# Starts a program in the background (arguments as given) and records it for clean-up; its pid
# is in $started.
start() {
  "$@" >>"$work/programs.log" 2>&1 &
  started=$!
  road_pids+=("$started")
}

# The visible top-level window of the program class $1 (its executable's name) titled $2.
window() {
  for w in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
    if [ "$(xprop -id "$w" _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME(UTF8_STRING) = \"$2\"" ]; then
      echo "$w"
      return
    fi
  done
}
# As window, waiting up to 20 s.
wait_window() {
  local w
  for _ in $(seq 1 200); do
    w=$(window "$1" "$2")
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.1
  done
}
# A visible dialog (a window transient for another) of the program class $1, waiting up to 10 s.
wait_dialog() {
  for _ in $(seq 1 100); do
    for w in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
      xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && { echo "$w"; return; }
    done
    sleep 0.1
  done
}
# Waits until the window $1 is no longer shown; fails after 10 s.
wait_gone() {
  for _ in $(seq 1 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  fail "window $1 stayed open"
}
# Focuses the window $1 and presses the keys that follow.
press() {
  local w=$1
  shift
  xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w" 2>/dev/null
  xdotool key --delay 60 "$@"
}
# Types text into the focused control.
type_text() { xdotool type --delay 20 "$1"; }
# Waits up to 10 s for a file to exist with content that has stopped growing; fails with $2.
wait_file() {
  local size last=''
  for _ in $(seq 1 100); do
    size=$(stat -c %s "$1" 2>/dev/null)
    [ -n "$size" ] && [ "$size" != 0 ] && [ "$size" = "$last" ] && return 0
    last=$size
    sleep 0.1
  done
  fail "$2"
}
# Waits up to 10 s for the process $1 to end.
wait_exit() {
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "process $1 did not end"
}

# The title of the window $1.
window_name() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
# The process that owns the window $1.
window_pid() { xprop -id "$1" _NET_WM_PID 2>/dev/null | awk '{print $3}'; }
# The parent of the process $1.
parent_pid() { awk '{print $4}' "/proc/$1/stat" 2>/dev/null; }
# Records a process that a program started (not the road) for clean-up.
adopt() { [ -n "$1" ] && road_pids+=("$1"); }
# Presses the keys that follow on the window $1 until it is gone, three times at most: a dialog
# that shows while its program is still busy may miss the first press.
dismiss() {
  local w=$1
  shift
  for _ in 1 2 3; do
    press "$w" "$@"
    for _ in $(seq 1 20); do
      xwininfo -id "$w" 2>/dev/null | grep -q IsViewable || return 0
      sleep 0.1
    done
  done
  fail "window $w stayed open"
}
# Waits up to 10 s for the file $1 to be gone; fails with $2.
wait_no_file() {
  for _ in $(seq 1 100); do
    [ -e "$1" ] || return 0
    sleep 0.1
  done
  fail "$2"
}
# Fails when the programs the road started (and those they started in turn) printed a toolkit
# warning or an error on the way.
no_warnings() {
  ! grep -E 'Gtk-|GLib-|Gdk-|Pango-|[Ee]rror' "$work/programs.log" || fail "the programs printed warnings"
}
# Types the path $2 into the name field of the GTK file dialog $1 and presses Return until the
# dialog goes: the chooser drops a Return that comes while it still completes the typed folder.
# Fails when it stays open.
answer_file_dialog() {
  press "$1" ctrl+a
  type_text "$2"
  for _ in 1 2 3 4 5; do
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
    xdotool key Return
    for _ in $(seq 1 20); do
      xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
      sleep 0.1
    done
  done
  fail "the file dialog $1 stayed open"
}
# The system's python3, which the packages install; a python3 first on the PATH may start slowly
# through a version manager's shim.
road_python=/usr/bin/python3
[ -x "$road_python" ] || road_python=python3
# The first screen row, from the top, whose pixel in the screen column $1 has the colour $2
# (rrggbb); empty when there is none. For finding what only the picture shows, such as the
# highlighted row of a list.
screen_y_of() {
  import -window root -depth 8 ppm:- 2>/dev/null | "$road_python" -c '
import sys
data = sys.stdin.buffer.read()
magic, size, maxval, pixels = data.split(b"\n", 3)
width, height = map(int, size.split())
x, colour = int(sys.argv[1]), bytes.fromhex(sys.argv[2])
for y in range(height):
    if pixels[(y * width + x) * 3:(y * width + x) * 3 + 3] == colour:
        print(y)
        break
' "$1" "$2"
}
# A visible pop-up menu of the program class $1, waiting up to 10 s.
wait_popup() {
  for _ in $(seq 1 100); do
    for w in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
      xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU && { echo "$w"; return; }
    done
    sleep 0.1
  done
}
# The screen position "x y" of the window $1's top left corner.
window_origin() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}
# Waits up to 10 s for the file $1 to hold something other than the copy $2; fails with $3.
wait_file_replaced() {
  local size last=''
  for _ in $(seq 1 100); do
    size=''
    [ -s "$1" ] && ! cmp -s "$1" "$2" && size=$(stat -c %s "$1" 2>/dev/null)
    [ -n "$size" ] && [ "$size" = "$last" ] && return 0
    last=$size
    sleep 0.1
  done
  fail "$3"
}
# How many pop-up menus of the program class $1 show now.
popups_shown() {
  local w n=0
  for w in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU && n=$((n + 1))
  done
  echo "$n"
}
# Waits up to 10 s until $1 pop-up menus of the program class $2 show (a menu and its submenus).
wait_popups() {
  for _ in $(seq 1 100); do
    [ "$(popups_shown "$2")" -ge "$1" ] && return 0
    sleep 0.1
  done
  fail "$1 menus of $2 did not open"
}
# Waits up to 10 s until no pop-up menu of the program class $1 shows: a menu closed by a key
# still holds the pointer until its program has taken that key.
wait_no_popups() {
  for _ in $(seq 1 100); do
    [ "$(popups_shown "$1")" = 0 ] && return 0
    sleep 0.1
  done
  fail "the menus of $1 stayed open"
}
# Waits up to 20 s until the window $1 is maximised and fills the screen's width.
wait_maximized() {
  for _ in $(seq 1 200); do
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_HORZ &&
      [ "$(xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {print $2}')" = "$(xwininfo -root | awk '/Width:/ {print $2}')" ] &&
      return 0
    sleep 0.1
  done
  fail "the window $1 was not maximised"
}
