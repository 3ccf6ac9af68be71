#!/usr/bin/env bash
# A tape's texts travel from the catalogue to a label sheet as a user moves them: the catalogue
# starts the label editor from its start-up directory (which removes a transfer file left over
# there), the user picks a tape, checks two send options and sends it; the transfer file must be
# the catalogue writer's own bytes. The label editor receives it into its current labels, the
# file is gone, and the saved sheet holds exactly the tape's strings.
#   catalogue_to_label_editor.sh <tessaly> <corvane> <miravel> <corvane_send_fixture> <label_file>
tessaly=$1
corvane=$2
fixture=$4
texts=$5
source "$(dirname "$0")/roads.sh"

# The catalogue's third tape, "テープ2" (T1002), with the contents ニュース (30 minutes) and 映画
# (90), sent with its management number and the contents' minutes.
"$fixture" "$work" 2 bSendTapeManageNo bSendContentsTime || fail "the fixture was not written"
home=$(readlink -f "$work")/home
mkdir -p "$home"
printf 'left over from an earlier run' >"$home/KZRTmp.dat"
start_display
cd "$home"
start "$corvane" "$work/catalogue.kzr"
cpid=$started
catalogue=$(wait_window corvane "catalogue.kzr - ビデオテープ Ostrela　データベース")
[ -n "$catalogue" ] || fail "no catalogue window"

# ファイル(&F) > ラベルエディタの起動(&L).
choose "$catalogue" corvane alt+f l
editor=$(wait_window tessaly "無題 - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$editor" ] || fail "the catalogue did not start the label editor"
tpid=$(window_pid "$editor")
adopt "$tpid"
[ "$(parent_pid "$tpid")" = "$cpid" ] || fail "the label editor is not the catalogue's own child"
[ "$(readlink "/proc/$tpid/cwd")" = "$home" ] || fail "the label editor runs in $(readlink "/proc/$tpid/cwd")"
[ "$(readlink "/proc/$tpid/exe")" = "$(readlink -f "$tessaly")" ] || fail "another label editor started"
question=$(wait_window tessaly "編集モードの設定")
[ -n "$question" ] || fail "a new label sheet did not ask for the edit mode"
wait_no_file "$home/KZRTmp.dat" "the stale transfer file is still there"
dismiss "$question" Escape

# Five tabs from the first figure reach the tape list, whose focus stands on its first row; two
# Downs select the third. 編集(&E) > ラベルエディタへデータを送信(&O).
press "$catalogue" Tab Tab Tab Tab Tab Down Down
choose "$catalogue" corvane alt+e o
options=$(wait_dialog corvane)
[ -n "$options" ] || fail "the send did not ask for its options"
[ "$(window_name "$options")" = "送信オプション" ] || fail "the send asked $(window_name "$options")"
# The focus starts on the management number; five tabs on is the contents' minutes.
press "$options" space Tab Tab Tab Tab Tab space Return
wait_gone "$options"
wait_file "$home/KZRTmp.dat" "the catalogue wrote no transfer file"
cmp -s "$home/KZRTmp.dat" "$work/expected.dat" ||
  fail "transfer file differs: $(od -An -tx1 "$home/KZRTmp.dat" | head -3) expected $(od -An -tx1 "$work/expected.dat" | head -3)"

# 文字列(&T) > データベースのデータの受信(&D), the menu's last item (its D is also the mnemonic of
# the rotation submenu). The sheet holds (empty) texts, so it asks before replacing them.
choose "$editor" tessaly "alt+t Up" Return
asked=$(wait_dialog tessaly)
[ -n "$asked" ] || fail "the receive did not ask before replacing the texts"
press "$asked" Return
wait_gone "$asked"
wait_no_file "$home/KZRTmp.dat" "the transfer file is still there after the receive"

press "$editor" ctrl+s
saveas=$(wait_dialog tessaly)
[ -n "$saveas" ] || fail "Save did not open the file dialog"
answer_file_dialog "$saveas" "$work/sheet.kzl"
wait_file "$work/sheet.kzl" "the sheet was not saved"
got=$("$texts" "$work/sheet.kzl") || fail "the saved sheet does not read"
# The title label 1 takes the tape's one string; the content label 1 its two and, laid out in
# its five rows, three empty areas.
want=$(printf 'T 1 テープ2　T1002\nC 1 ニュース　30分\nC 1 映画　90分\nC 1 \nC 1 \nC 1 ')
[ "$got" = "$want" ] || fail "the sheet holds: $got"

# Both end through File > Exit; nothing is left unsaved.
choose "$editor" tessaly alt+f x
wait_exit "$tpid"
choose "$catalogue" corvane alt+f x
wait_exit "$cpid"
wait "$cpid" || fail "the catalogue ended with $?"
no_warnings
exit 0
