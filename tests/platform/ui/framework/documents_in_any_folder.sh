#!/usr/bin/env bash
# A document in a folder whose name holds characters that code page 932 lacks (an emoji and an
# accented letter), in the running program under a window manager: it opens from the command
# line with its own name in the title, Ctrl+S saves it in its place, and in the next run the File
# menu's first recent file opens what was saved. The programs once looked for it under a name
# with '?' in it and started empty.
#   documents_in_any_folder.sh <executable> <document> <application title>
#                              [<new document's start-up question> <its key>]
# Opening a file asks nothing; a program given a start-up question asks it for a new document.
exe=$(realpath "$1") doc=$(realpath "$2") app=$3
startup=${4:-}
startup_key=${5:-}
. "$(dirname "$0")/../../../roads/roads.sh"
name=$(basename "$exe")
folder="$work/café 📼"
base="テープ📼.${doc##*.}"
file="$folder/$base"
mkdir -p "$folder" && cp "$doc" "$file" || fail "the document was not copied"
cd "$work" || exit 1
start_display

# The program's dialogs (windows transient for another) shown now.
questions() { shown_dialogs --pid "$pid"; }
# Closes the main window $1 through ファイル > アプリケーションの終了, answers the question to save
# with いいえ(&N) where one shows, and waits for the program to end; step $2 names the run.
close_program() {
  local end asked
  choose "$1" "$name" alt+f x
  end=$(road_end 30)
  while kill -0 "$pid" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]; do
    asked=$(questions | head -n 1)
    [ -n "$asked" ] && dismiss "$asked" alt+n
    [ "$SECONDS" -ge "$end" ] && fail "$2: the program did not end after File > Exit"
    sleep 0.1
  done
}

start "$exe" "$file"
pid=$started
win=$(wait_window "$name" "$base - $app")
[ -n "$win" ] || fail "open from the command line: no window titled $base - $app"
[ -z "$(questions)" ] || fail "opening a file asked $(window_name "$(questions | head -n 1)")"

inode=$(stat -c %i "$file")
press "$win" ctrl+s
# A save puts a new file in the name's place.
end=$(road_end 30)
until [ "$(stat -c %i "$file" 2>/dev/null)" != "$inode" ]; do
  [ -n "$(questions)" ] && fail "Ctrl+S asked $(window_name "$(questions | head -n 1)")"
  [ "$SECONDS" -ge "$end" ] && fail "Ctrl+S: the document was not saved in its folder"
  sleep 0.1
done
wait_file "$file" "Ctrl+S: the saved document is empty"
close_program "$win" "first run"
wait_exit "$pid"

start "$exe"
pid=$started
win=$(wait_window "$name" "無題 - $app")
[ -n "$win" ] || fail "second run: no new document"
if [ -n "$startup" ]; then
  question=$(wait_window "$name" "$startup")
  [ -n "$question" ] || fail "second run: the start-up question $startup did not show"
  dismiss "$question" "$startup_key"
fi
# ファイル(&F) > the first recent file.
choose "$win" "$name" alt+f 1
end=$(road_end 30)
reopened=''
while [ -z "$reopened" ]; do
  reopened=$(window "$name" "$base - $app")
  # The new document may be let go without saving.
  asked=$(questions | head -n 1)
  [ -n "$asked" ] && dismiss "$asked" alt+n
  [ -n "$reopened" ] && break
  [ "$SECONDS" -ge "$end" ] && fail "second run: the first recent file did not open"
  sleep 0.1
done
close_program "$reopened" "second run"
wait_exit "$pid"
exit 0
