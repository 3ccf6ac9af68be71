#!/usr/bin/env bash
# File > テンプレートを開く looks in the start-up directory, as a user finds it after opening a label
# sheet from another folder: the template dialog takes the bare name of a template that lies only
# in the start-up directory, and the sheet saved afterwards carries the template's name.
#   template_folder.sh <tessaly> <template file> <label file of a new document>
set -u
tessaly=$(realpath "$1")
template=$(realpath "$2")
sheet=$(realpath "$3")
source "$(dirname "$0")/../../roads/roads.sh"
home=$(readlink -f "$work")/home
mkdir -p "$home" "$work/elsewhere"
cp "$template" "$home/startup-sheet.kzt"
cp "$sheet" "$work/elsewhere/sheet.kzl"
start_display
cd "$home"
start "$tessaly"
mainwin=$(wait_window tessaly "無題 - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$mainwin" ] || fail "the label editor showed no window"
question=$(wait_window tessaly "編集モードの設定")
[ -n "$question" ] || fail "a new label sheet did not ask for the edit mode"
dismiss "$question" Escape

# The label sheet of the other folder, through File > Open: that folder is where the last file
# dialog ended. The new sheet counts as modified once the pane has filled its list; if asked,
# it is not saved: いいえ(&N).
press "$mainwin" ctrl+o
opened=$(wait_dialog tessaly)
[ -n "$opened" ] || fail "Ctrl+O showed no file dialog"
answer_file_dialog "$opened" "$work/elsewhere/sheet.kzl"
mainwin=
end=$(road_end 30)
while [ "$SECONDS" -lt "$end" ]; do
  mainwin=$(window tessaly "sheet.kzl - ビデオテープ Ostrela　ラベルエディタ")
  [ -n "$mainwin" ] && break
  asked=$(window tessaly "ビデオテープ Ostrela　ラベルエディタ")
  [ -n "$asked" ] && dismiss "$asked" alt+n
  sleep 0.1
done
[ -n "$mainwin" ] || fail "the label sheet of the other folder did not open"

# ファイル(&F) > テンプレートを開く(&T), then the template's bare name typed into the chooser.
choose "$mainwin" tessaly alt+f t
dialog=$(wait_window tessaly "テンプレートファイルを開く")
[ -n "$dialog" ] || fail "the open-template command showed no template dialog"
# Where the dialog does not look in the start-up directory, the name is not found there.
answer_file_dialog "$dialog" "startup-sheet.kzt"
# The template brings default areas: the question whether to take them, answered Yes.
asked=$(wait_dialog tessaly)
[ -n "$asked" ] || fail "the label editor did not ask whether to take the template's areas"
dismiss "$asked" Return

cp "$work/elsewhere/sheet.kzl" "$work/before.kzl"
press "$mainwin" ctrl+s
wait_file_replaced "$work/elsewhere/sheet.kzl" "$work/before.kzl" "Ctrl+S did not save the sheet"
grep -q "startup-sheet" "$work/elsewhere/sheet.kzl" ||
  fail "the saved sheet does not carry the template's name: the dialog did not look in the start-up directory"
no_warnings
exit 0
