#!/usr/bin/env bash
# The label editor starts the template editor as a user asks it to, through File > テンプレートの
# 作成: a program of its own, the build's template editor, running in the label editor's start-up
# directory, which then closes through its own File > Exit and leaves the label editor running.
#   label_editor_to_template_editor.sh <tessaly> <corvane> <miravel>
tessaly=$1
miravel=$3
source "$(dirname "$0")/roads.sh"

home=$(readlink -f "$work")/home
mkdir -p "$home"
start_display
cd "$home"
start "$tessaly"
tpid=$started
editor=$(wait_window tessaly "無題 - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$editor" ] || fail "no label editor window"
question=$(wait_window tessaly "編集モードの設定")
[ -n "$question" ] || fail "a new label sheet did not ask for the edit mode"
dismiss "$question" Escape

# ファイル(&F) > テンプレートの作成(&E).
choose "$editor" tessaly alt+f e
designer=$(wait_window miravel "無題 - ビデオテープ Ostrela　ラベルシートテンプレートエディタ")
[ -n "$designer" ] || fail "the label editor did not start the template editor"
mpid=$(window_pid "$designer")
adopt "$mpid"
[ -n "$mpid" ] && [ "$mpid" != "$tpid" ] || fail "the template editor is not a process of its own"
[ "$(parent_pid "$mpid")" = "$tpid" ] || fail "the template editor is not the label editor's child"
[ "$(readlink "/proc/$mpid/cwd")" = "$home" ] || fail "the template editor runs in $(readlink "/proc/$mpid/cwd")"
[ "$(readlink "/proc/$mpid/exe")" = "$(readlink -f "$miravel")" ] || fail "another template editor started"

# A new template is unmodified, so File > Exit ends it without a question; the label editor
# reaps it (no zombie is left) and goes on.
choose "$designer" miravel alt+f x
wait_exit "$mpid"
kill -0 "$tpid" 2>/dev/null || fail "the label editor ended with the template editor"
# Waited for: a search of the windows while the template editor's go can miss the ones that stay.
[ -n "$(wait_window tessaly "無題 - ビデオテープ Ostrela　ラベルエディタ")" ] || fail "the label editor's window is gone"

# A label sheet counts as modified from its start: File > Exit asks to save, いいえ(&N).
choose "$editor" tessaly alt+f x
asked=$(wait_dialog tessaly)
[ -n "$asked" ] || fail "File > Exit did not ask to save the sheet"
press "$asked" alt+n
wait_exit "$tpid"
wait "$tpid" || fail "the label editor ended with $?"
no_warnings
exit 0
