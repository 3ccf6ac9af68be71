#!/usr/bin/env bash
# A document in a folder whose name holds characters that code page 932 lacks (an emoji and an
# accented letter), in the running program under a window manager: it opens from the command
# line with its own name in the title, Ctrl+S saves it in its place, and in the next run the File
# menu's first recent file opens what was saved. The programs once looked for it under a name with '?'
# in it and started empty.
#   documents_in_any_folder.sh <executable> <document> <application title>
exe=$(realpath "$1") doc=$(realpath "$2") app=$3
. "$(dirname "$0")/../../../roads/roads.sh"
name=$(basename "$exe")
folder="$work/café 📼"
base="テープ📼.${doc##*.}"
file="$folder/$base"
mkdir -p "$folder" && cp "$doc" "$file" || fail "the document was not copied"
cd "$work" || exit 1
start_display

# Presses the keys $2... on the window $1 while it is shown. A window that goes while it is
# being focused (a main window closing on a loaded machine) would hold a synchronous focus
# forever: each focus has a time limit.
keys_to() {
  local w=$1
  shift
  xwininfo -id "$w" 2>/dev/null | grep -q IsViewable || return 1
  timeout 5 xdotool windowactivate --sync "$w" 2>/dev/null || timeout 5 xdotool windowfocus --sync "$w" 2>/dev/null
  xdotool key --delay 60 "$@"
}
# Answers each question the process $1 shows (a window transient for another) with the key $2.
answer() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && keys_to "$w" "$2"
  done
}
# Closes the main window $1 of the process $2, answering いいえ(&N) to the question to save; fails
# with step $3 when the process stays 20 s.
close_program() {
  keys_to "$1" alt+F4
  local i
  for i in $(seq 1 200); do
    kill -0 "$2" 2>/dev/null || return 0
    answer "$2" alt+n
    # A press that came while the program was busy may be lost: again every 3 s.
    [ $((i % 30)) = 0 ] && keys_to "$1" alt+F4
    sleep 0.1
  done
  fail "$3: the program did not end"
}

start "$exe" "$file"
pid=$started
win=$(wait_window "$name" "$base - $app")
[ -n "$win" ] || fail "open from the command line: no window titled $base - $app"

inode=$(stat -c %i "$file")
keys_to "$win" ctrl+s
# A save puts a new file in the name's place.
for _ in $(seq 1 100); do
  [ "$(stat -c %i "$file" 2>/dev/null)" != "$inode" ] && break
  answer "$pid" alt+n
  sleep 0.1
done
[ "$(stat -c %i "$file" 2>/dev/null)" != "$inode" ] || fail "Ctrl+S: the document was not saved in its folder"
[ -s "$file" ] || fail "Ctrl+S: the saved document is empty"
close_program "$win" "$pid" "first run"

start "$exe"
pid=$started
win=$(wait_window "$name" "無題 - $app")
[ -n "$win" ] || fail "second run: no new document"
reopened=
# A press that comes while the program is still busy may be lost: focus and press again.
for _ in 1 2 3; do
  answer "$pid" Escape  # a question the program asks by itself at start
  keys_to "$win" alt+f
  [ -n "$(wait_popup "$name")" ] && xdotool key 1
  for _ in $(seq 1 50); do
    reopened=$(window "$name" "$base - $app")
    [ -n "$reopened" ] && break 2
    answer "$pid" alt+n  # do not save the new document
    sleep 0.1
  done
  xdotool key Escape Escape
done
[ -n "$reopened" ] || fail "second run: the first recent file did not open"
close_program "$reopened" "$pid" "second run"
exit 0
