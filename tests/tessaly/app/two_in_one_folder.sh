#!/usr/bin/env bash
# Two label editors started in one folder, as the catalogue starts one for each tape's label
# file, each undo into their own sheet. Both once wrote the same two snapshot files there, so
# Ctrl+Z in the first brought back the second's texts under the first's title, and Ctrl+S would
# have saved them over the first's file. Each editor receives two tapes in turn, undoes the
# second and saves: each sheet must hold its own first tape. A copy that ends takes its own
# snapshot files with it; those of a killed one go when the next copy starts.
#
# The folder's name is longer than 259 bytes and holds a character code page 932 lacks (📼):
# such a start-up directory once gave "メモリ不足エラーです。" and put the files at the root.
#   two_in_one_folder.sh <tessaly> <catalogue_send> <label_file>
exe=$1
send=$2
texts=$3
. "$(dirname "$0")/../../roads/roads.sh"
home=$(readlink -f "$work")/📼$(printf 'd%.0s' $(seq 1 200))/$(printf 'テープ%.0s' $(seq 1 10))
mkdir -p "$home"
[ "$(printf %s "$home" | wc -c)" -gt 259 ] || fail "the folder's name is not long enough"
cd "$home"
start_display
untitled="無題 - ビデオテープ Ostrela　ラベルエディタ"

# The window of the process $1 titled $2, waiting up to 30 s.
window_of() {
  local w end
  end=$(road_end 30)
  while [ "$SECONDS" -lt "$end" ]; do
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
      [ "$(window_name "$w")" = "$2" ] && { echo "$w"; return; }
    done
    sleep 0.1
  done
}
# Starts a label editor in the folder and dismisses its edit-mode question; its pid is in
# $editor_pid and its main window in $editor.
open_editor() {
  start "$exe"
  editor_pid=$started
  editor=$(window_of "$editor_pid" "$untitled")
  [ -n "$editor" ] || fail "no main window"
  local question
  question=$(window_of "$editor_pid" "編集モードの設定")
  [ -n "$question" ] || fail "a new sheet did not ask for the edit mode"
  dismiss "$question" Escape
}
# The label editor window $1 receives the tape titled $2 from the catalogue's writer:
# 文字列(&T) > データベースのデータの受信(&D), confirmed, until the transfer file is gone.
receive() {
  "$send" "$home" "$2" || fail "the catalogue's writer failed"
  choose "$1" tessaly "alt+t Up" Return
  local asked
  asked=$(wait_dialog tessaly)
  [ -n "$asked" ] || fail "the receive of $2 did not ask before replacing the texts"
  dismiss "$asked" Return
  wait_no_file "$home/KZRTmp.dat" "the transfer file of $2 is still there after the receive"
}
# Ctrl+Z in the window $1, then Ctrl+S into the file $2 (saved where the test's files are); the
# title label's text of the saved sheet must be the tape $3's.
undo_and_save() {
  press "$1" ctrl+z ctrl+s
  local saveas got
  saveas=$(wait_dialog tessaly)
  [ -n "$saveas" ] || fail "Save did not open the file dialog"
  answer_file_dialog "$saveas" "$2"
  wait_file "$2" "the sheet $2 was not saved"
  got=$("$texts" "$2" | sed -n 's/^T 1 //p') || fail "the saved sheet does not read"
  [ "$got" = "$3　VT-7　90分" ] || fail "$2 holds \"$got\" after the undo, not its own tape $3"
}

open_editor
first=$editor first_pid=$editor_pid
open_editor
second=$editor second_pid=$editor_pid

receive "$first" 甲一
receive "$second" 乙一
receive "$first" 甲二
receive "$second" 乙二
[ -s "$home/KZRLUTmpFile.dat" ] || fail "the first copy does not keep the usual snapshot name"
[ -s "$home/KZRLUTmpFile-2.dat" ] || fail "the second copy has no snapshot of its own"
[ -e /KZRLUTmpFile.dat ] && fail "a snapshot went to the root"

undo_and_save "$first" "$work/first.kzl" 甲一
undo_and_save "$second" "$work/second.kzl" 乙一

# The second ends: its own files go with it, the first's stay.
choose "$second" tessaly alt+f x
wait_exit "$second_pid"
wait_no_file "$home/KZRLUTmpFile-2.dat" "the second copy's undo snapshot stayed after it ended"
wait_no_file "$home/KZRLRTmpFile-2.dat" "the second copy's redo snapshot stayed after it ended"
wait_no_file "$home/.KZRLUTmpFile-2.dat.lock" "the second copy's lock stayed after it ended"
[ -s "$home/KZRLRTmpFile.dat" ] || fail "the first copy's snapshots went with the second"

# A third is killed after an edit; what it left goes when the next one starts.
open_editor
third=$editor third_pid=$editor_pid
receive "$third" 丙一
[ -s "$home/KZRLUTmpFile-2.dat" ] || fail "the third copy has no snapshot of its own"
kill -9 "$third_pid"
wait_exit "$third_pid"
[ -e "$home/KZRLUTmpFile-2.dat" ] || fail "the killed copy's snapshot went before anyone cleaned up"
open_editor
wait_no_file "$home/KZRLUTmpFile-2.dat" "the killed copy's snapshot is still there after the next start"
# A label sheet counts as modified from its start: File > Exit asks to save, いいえ(&N).
choose "$editor" tessaly alt+f x
asked=$(wait_dialog tessaly)
[ -n "$asked" ] || fail "File > Exit did not ask to save the new sheet"
dismiss "$asked" alt+n
wait_exit "$editor_pid"

choose "$first" tessaly alt+f x
wait_exit "$first_pid"
wait "$first_pid" || fail "the first label editor ended with $?"
[ -s "$home/KZRLUTmpFile.dat" ] || fail "the usual snapshot went when its copy ended"
leftover=$(ls -A "$home" | grep -v -x -e KZRLUTmpFile.dat -e KZRLRTmpFile.dat)
[ -z "$leftover" ] || fail "left in the folder: $leftover"
exit 0
