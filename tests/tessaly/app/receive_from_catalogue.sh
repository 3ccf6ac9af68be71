#!/usr/bin/env bash
# A running label editor receives what the catalogue wrote into their shared start-up directory:
# the edit-mode question is dismissed, the catalogue's writer puts the transfer file there, the
# receive command brings the strings into the current labels and removes the file; the sheet is
# then saved and its texts read back. On a display and window manager of its own.
#   receive_from_catalogue.sh <tessaly> <catalogue_send> <label_file>
exe=$1
send=$2
texts=$3
. "$(dirname "$0")/../../roads/roads.sh"
cd "$work"
start_display

# A transfer file left over from an earlier run is removed at start.
"$send" "$work" || fail "the catalogue's writer failed"
start "$exe"
pid=$started
main=$(wait_window tessaly "無題 - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$main" ] || fail "no main window"
question=$(wait_window tessaly "編集モードの設定")
[ -n "$question" ] || fail "a new document did not ask for the edit mode"
[ -e KZRTmp.dat ] && fail "the stale transfer file is still there"
press "$question" Escape
wait_gone "$question"

"$send" "$work" || fail "the catalogue's writer failed"
# 文字列(&T) > データベースのデータの受信(&D), the menu's last item (its D is also the mnemonic of
# the rotation submenu). The sheet already holds (empty) texts, so it asks first.
choose "$main" tessaly "alt+t Up" Return
asked=$(wait_dialog tessaly)
[ -n "$asked" ] || fail "the receive did not ask before replacing the texts"
press "$asked" Return
wait_gone "$asked"
wait_no_file KZRTmp.dat "the transfer file is still there after the receive"

# Save the sheet and read its texts back.
press "$main" ctrl+s
saveas=$(wait_dialog tessaly)
[ -n "$saveas" ] || fail "Save did not open the file dialog"
answer_file_dialog "$saveas" "$work/out.kzl"
wait_file out.kzl "the sheet was not saved"
got=$("$texts" out.kzl) || fail "the saved sheet does not read"
want=$(printf 'T 1 ソ表の記録　VT-7　90分\nC 1 第1話\nC 1 第2話\nC 1 \nC 1 \nC 1 ')
[ "$got" = "$want" ] || fail "received texts differ: $got"

choose "$main" tessaly alt+f x
wait_exit "$pid"
wait "$pid" || fail "the label editor ended with $?"
exit 0
