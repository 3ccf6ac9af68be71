#!/usr/bin/env bash
# What every road test does with the programs' windows: its own display under a real window
# manager, finding a program's windows by title, waiting for its dialogs and menus, and pressing
# keys. Sourced by the road scripts; $work is the test's scratch folder, where the programs also
# keep their temporary files. It is removed when the test passes and kept, with a screenshot, when
# it fails.
#
# Every wait is by the clock and ends before the test's own time runs out: the limit of the
# `timeout` that runs the script (or ROAD_SECONDS), less a quarter of it (10 s at least) for
# the step under way, the screenshot and the clean-up, which a busy machine makes slow. A wait that meets that end fails with its own step's message.
set -u
# shellcheck source=tests/roads/display.sh
. "$(dirname "${BASH_SOURCE[0]}")/display.sh"
road_name=$(basename "$0" .sh)
work=$(mktemp -d "${TMPDIR:-/tmp}/$road_name.XXXXXX")
# Hidden, so that a file dialog opened on the scratch folder lists only what the test put there.
mkdir -p "$work/.tmp"
export TMPDIR=$work/.tmp
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
road_pids=()

# The second of SECONDS at which the test's time is up, or empty when it has no limit.
road_deadline=''
road_limit=${ROAD_SECONDS:-}
if [ -z "$road_limit" ] && [ -r "/proc/$PPID/cmdline" ]; then
  # The duration is the first plain number among timeout's arguments.
  mapfile -d '' -t road_parent <"/proc/$PPID/cmdline"
  if [ "$(basename "${road_parent[0]:-}")" = timeout ]; then
    for a in "${road_parent[@]:1}"; do
      [[ $a =~ ^[0-9]+s?$ ]] && { road_limit=${a%s}; break; }
    done
  fi
fi
if [ -n "$road_limit" ]; then
  road_margin=$((road_limit / 4))
  [ "$road_margin" -lt 10 ] && road_margin=10
  road_deadline=$((SECONDS + road_limit - road_margin))
fi
# The second at which a wait of $1 seconds from now ends: sooner, when the test's time is up first.
road_end() {
  local end=$((SECONDS + $1))
  [ -n "$road_deadline" ] && [ "$road_deadline" -lt "$end" ] && end=$road_deadline
  echo "$end"
}

# Ends the programs the test started (and waits a little for them, so that none writes into the
# scratch folder while it goes) and the display; keeps the scratch folder when the test failed.
road_cleanup() {
  local rc=$? p end
  trap - TERM
  for p in "${road_pids[@]}"; do kill "$p" 2>/dev/null; done
  end=$((SECONDS + 5))
  for p in "${road_pids[@]}"; do
    while kill -0 "$p" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do sleep 0.1; done
    kill -KILL "$p" 2>/dev/null
  done
  # A tool a program started in the background (a refresh of the desktop's databases) outlives
  # a killed program; it names the scratch folder on its command line.
  end=$((SECONDS + 10))
  while pids=$(pgrep -f -- "$work/" | grep -vx "$$"); [ -n "$pids" ] && [ "$SECONDS" -lt "$end" ]; do
    # shellcheck disable=SC2086
    kill $pids 2>/dev/null
    sleep 0.1
  done
  display_stop
  if [ "$rc" -eq 0 ]; then
    cd / && rm -rf "$work"
  else
    echo "$road_name: kept for reading: $work"
  fi
}
trap road_cleanup EXIT
trap 'fail "the time limit ran out"' TERM

# Fails the test with a message that names the step, keeping a screenshot of the display in the
# scratch folder.
fail() {
  trap - TERM
  echo "$road_name: $*"
  [ -n "${DISPLAY:-}" ] && import -window root "$work/failure.png" 2>/dev/null &&
    echo "$road_name: screenshot: $work/failure.png"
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

# Whether the window $1 is shown.
shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# Whether the process that owns the window $1 has ended. The X server tears an ended program's
# windows down only when it comes to read the closed connection, which a busy machine delays:
# until then a program started again finds its predecessor's window under the same title.
owner_ended() {
  local p
  p=$(window_pid "$1")
  [ -n "$p" ] && ended "$p"
}
# The visible top-level window of the program class $1 (its executable's name) titled $2, of a
# program still running.
window() {
  for w in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
    if [ "$(xprop -id "$w" _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME(UTF8_STRING) = \"$2\"" ] &&
      ! owner_ended "$w"; then
      echo "$w"
      return
    fi
  done
}
# As window, waiting up to 30 s; prints nothing when it did not show.
wait_window() {
  local w end
  end=$(road_end 30)
  while :; do
    w=$(window "$1" "$2")
    [ -n "$w" ] && { echo "$w"; return; }
    [ "$SECONDS" -ge "$end" ] && return
    sleep 0.1
  done
}
# The visible dialogs (windows transient for another) of the program that xdotool's search "$@"
# finds: --classname CLASS, or --pid PID.
shown_dialogs() {
  local w
  for w in $(xdotool search --onlyvisible "$@" 2>/dev/null); do
    xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && echo "$w"
  done
}
# A visible dialog of the program class $1, waiting up to 30 s; prints nothing when none showed.
wait_dialog() {
  local w end
  end=$(road_end 30)
  while :; do
    w=$(shown_dialogs --classname "$1" | head -n 1)
    [ -n "$w" ] && { echo "$w"; return; }
    [ "$SECONDS" -ge "$end" ] && return
    sleep 0.1
  done
}
# Waits up to 30 s until the window $1 is no longer shown; fails otherwise.
wait_gone() {
  local end
  end=$(road_end 30)
  while shown "$1"; do
    [ "$SECONDS" -ge "$end" ] && fail "window $1 ($(window_name "$1")) stayed open"
    sleep 0.1
  done
}
# Focuses the window $1 and presses the keys that follow. The keys go only to that window: they
# wait until the window manager has made it the active one, and the test fails when it is not
# shown or does not become active within 30 s.
press() {
  local w=$1 end
  shift
  activate "$w"
  xdotool key --delay 60 "$@"
}
# Makes the window $1 the active one and waits up to 30 s until it is; fails when it cannot be.
# The wait is the loop's own: xdotool's --sync would wait without end for a window that the
# window manager does not activate.
activate() { activate_if_shown "$1" || fail "the window $1 that should take keys is not shown"; }
# As activate, but returns 1 when the window $1 is not shown, or goes while it is waited for.
activate_if_shown() {
  local end
  end=$(road_end 30)
  while :; do
    shown "$1" || return 1
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ] && return 0
    [ "$SECONDS" -ge "$end" ] && fail "the window $1 ($(window_name "$1")) did not become active"
    xdotool windowactivate "$1" >/dev/null 2>&1 || xdotool windowfocus "$1" >/dev/null 2>&1
    sleep 0.2
  done
}
# Types text into the focused control.
type_text() { xdotool type --delay 20 "$1"; }
# Waits up to 30 s for a file to exist with content that has stopped growing; fails with $2.
wait_file() {
  local size last='' end
  end=$(road_end 30)
  while :; do
    size=$(stat -c %s "$1" 2>/dev/null)
    [ -n "$size" ] && [ "$size" != 0 ] && [ "$size" = "$last" ] && return 0
    [ "$SECONDS" -ge "$end" ] && fail "$2"
    last=$size
    sleep 0.1
  done
}
# Waits up to 30 s for the process $1 to end; fails otherwise.
wait_exit() {
  local end
  end=$(road_end 30)
  until ended "$1"; do
    [ "$SECONDS" -ge "$end" ] && fail "process $1 did not end"
    sleep 0.1
  done
}
# Whether the process $1 has ended: gone, or ended and not reaped yet.
ended() { ! kill -0 "$1" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

# The title of the window $1.
window_name() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
# The process that owns the window $1.
window_pid() { xprop -id "$1" _NET_WM_PID 2>/dev/null | awk '{print $3}'; }
# The parent of the process $1.
parent_pid() { awk '{print $4}' "/proc/$1/stat" 2>/dev/null; }
# Records a process that a program started (not the road) for clean-up.
adopt() { [ -n "$1" ] && road_pids+=("$1"); }
# Presses the keys that follow on the window $1 until it is gone, three times at most: a dialog
# that shows while its program is still busy may miss the first press. A window that went in
# the meantime, even while it was being activated, takes no further press.
dismiss() {
  local w=$1 end
  shift
  for _ in 1 2 3; do
    activate_if_shown "$w" || return 0
    xdotool key --delay 60 "$@"
    end=$(road_end 3)
    while shown "$w"; do
      [ "$SECONDS" -ge "$end" ] && break
      sleep 0.1
    done
  done
  wait_gone "$w"
}
# Waits up to 30 s for the file $1 to be gone; fails with $2.
wait_no_file() {
  local end
  end=$(road_end 30)
  while [ -e "$1" ]; do
    [ "$SECONDS" -ge "$end" ] && fail "$2"
    sleep 0.1
  done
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
  local end
  press "$1" ctrl+a
  type_text "$2"
  for _ in 1 2 3 4 5; do
    shown "$1" || return 0
    activate "$1"
    xdotool key Return
    end=$(road_end 2)
    while shown "$1"; do
      [ "$SECONDS" -ge "$end" ] && break
      sleep 0.1
    done
  done
  shown "$1" && fail "the file dialog $1 stayed open"
  return 0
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
# The middle of the first label framed in pure red (a sheet's current label) and its width, as
# "x y width": its top and bottom edges are the first two screen rows with a long red run.
# Waited for, up to 30 s, until the sheet stands where the window manager put it: the same place
# in two pictures in a row. Prints nothing when no such frame showed.
red_frame_centre() {
  local x y w last='' end
  end=$(road_end 30)
  while [ "$SECONDS" -lt "$end" ]; do
    read -r x y w < <(import -window root -depth 8 rgb:- 2>/dev/null |
      od -An -v -tu1 -w$((3 * $(xwininfo -root | awk '/Width:/ {print $2}'))) | awk '
      { n = 0; lo = -1; hi = -1
        for (i = 1; i + 2 <= NF; i += 3) if ($i == 255 && $(i+1) == 0 && $(i+2) == 0) { n++; x = (i - 1) / 3; if (lo < 0) lo = x; hi = x }
        if (n > 100) { if (top == "") { top = NR - 1; x0 = lo; x1 = hi } else if (NR - 1 > last + 3 && bottom == "") bottom = NR - 1; last = NR - 1 } }
      END { if (bottom != "") print int((x0 + x1) / 2), int((top + bottom) / 2), x1 - x0 }')
    if [ -n "${x:-}" ] && [ "$x $y" = "$last" ]; then
      echo "$x $y $w"
      return
    fi
    last="${x:-} ${y:-}"
    sleep 0.2
  done
}
# A visible pop-up menu of the program class $1, waiting up to 30 s; prints nothing when none
# showed.
wait_popup() {
  local w end
  end=$(road_end 30)
  while :; do
    for w in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
      xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU && { echo "$w"; return; }
    done
    [ "$SECONDS" -ge "$end" ] && return
    sleep 0.1
  done
}
# The screen position "x y" of the window $1's top left corner.
window_origin() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}
# Waits up to 30 s for the file $1 to hold something other than the copy $2; fails with $3.
wait_file_replaced() {
  local size last='' end
  end=$(road_end 30)
  while :; do
    size=''
    [ -s "$1" ] && ! cmp -s "$1" "$2" && size=$(stat -c %s "$1" 2>/dev/null)
    [ -n "$size" ] && [ "$size" = "$last" ] && return 0
    [ "$SECONDS" -ge "$end" ] && fail "$3"
    last=$size
    sleep 0.1
  done
}
# How many pop-up menus of the program class $1 show now.
popups_shown() {
  local w n=0
  for w in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU && n=$((n + 1))
  done
  echo "$n"
}
# Waits up to 30 s until $1 pop-up menus of the program class $2 show (a menu and its submenus).
wait_popups() {
  local end
  end=$(road_end 30)
  until [ "$(popups_shown "$2")" -ge "$1" ]; do
    [ "$SECONDS" -ge "$end" ] && fail "$1 menus of $2 did not open"
    sleep 0.1
  done
}
# Waits up to 30 s until no pop-up menu of the program class $1 shows: a menu closed by a key
# still holds the pointer until its program has taken that key.
wait_no_popups() {
  local end
  end=$(road_end 30)
  until [ "$(popups_shown "$1")" = 0 ]; do
    [ "$SECONDS" -ge "$end" ] && fail "the menus of $1 stayed open"
    sleep 0.1
  done
}
# Chooses a command from the menu bar of the window $1 (program class $2) as a user does: the
# key $3 opens a menu, which is waited for; each key after it but the last opens a submenu, also
# waited for; the last one chooses the command, and the menus are waited for to close. Keys that
# move in a menu without opening one go in $3 after the menu's key, as "alt+t Up".
choose() {
  local w=$1 class=$2 open=$3 n=1 first
  shift 3
  read -r -a first <<<"$open"
  press "$w" "${first[0]}"
  wait_popups 1 "$class"
  [ "${#first[@]}" -gt 1 ] && xdotool key --delay 60 "${first[@]:1}"
  while [ "$#" -gt 1 ]; do
    xdotool key "$1"
    n=$((n + 1))
    wait_popups "$n" "$class"
    shift
  done
  xdotool key "$1"
  wait_no_popups "$class"
}
# Waits up to 30 s until the window $1 is maximised and fills the screen's width.
wait_maximized() {
  local end
  end=$(road_end 30)
  until xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_HORZ &&
    [ "$(xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {print $2}')" = "$(xwininfo -root | awk '/Width:/ {print $2}')" ]; do
    [ "$SECONDS" -ge "$end" ] && fail "the window $1 was not maximised"
    sleep 0.1
  done
}
# Restores the maximised window $1 as the window manager does on a double click of its title
# and waits up to 30 s until it stands restored at 800 × 600, the size it starts at.
restore_window() {
  local end
  wmctrl -i -r "$1" -b remove,maximized_vert,maximized_horz 2>/dev/null || xdotool windowsize "$1" 800 600
  end=$(road_end 30)
  until ! xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q MAXIMIZED &&
    [ "$(xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')" = 800x600 ]; do
    [ "$SECONDS" -ge "$end" ] && fail "the window $1 was not restored to 800 × 600"
    sleep 0.1
  done
}
# Waits up to 30 s until no program holds the pointer: a view that captured the mouse on a press
# lets it go only when it has taken the release, and a click sent before then goes to that view
# wherever it lands. Tried with a grab of this script's own, let go at once.
wait_pointer_free() {
  local end
  end=$(road_end 30)
  until "$road_python" -c '
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(2)
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_int,
                           ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
# GrabModeAsync for both, no confinement, no cursor, CurrentTime; GrabSuccess is 0.
free = x.XGrabPointer(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0) == 0
if free:
    x.XUngrabPointer(d, 0)
x.XCloseDisplay(d)
sys.exit(0 if free else 1)
'; do
    [ "$SECONDS" -ge "$end" ] && fail "a program still holds the pointer after the button came up"
    sleep 0.05
  done
}
