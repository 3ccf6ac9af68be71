#!/usr/bin/env bash
# A running label editor receives what the catalogue wrote into their shared start-up directory:
# the edit-mode question is dismissed, the catalogue's writer puts the transfer file there, the
# receive command brings the strings into the current labels and removes the file; the sheet is
# then saved and its texts read back.
#   receive_from_catalogue.sh <tessaly> <catalogue_send> <label_texts>
set -u
exe=$1
send=$2
texts=$3
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
cd "$work"
fail() { echo "$*"; exit 1; }

# The window of the program titled $1, or nothing.
window() {
  for w in $(xdotool search --pid "$pid" 2>/dev/null); do
    if [ "$(xprop -id "$w" _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME(UTF8_STRING) = \"$1\"" ]; then echo "$w"; return; fi
  done
}
wait_window() {
  for _ in $(seq 1 100); do
    w=$(window "$1")
    [ -n "$w" ] && { echo "$w"; return; }
    kill -0 "$pid" 2>/dev/null || return
    sleep 0.1
  done
}
# A visible dialog of the program (a window transient for another), or nothing after 10 s.
wait_transient() {
  for _ in $(seq 1 100); do
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && { echo "$w"; return; }
    done
    sleep 0.1
  done
}
press() {  # window, keys...
  local w=$1
  shift
  xdotool windowfocus --sync "$w" 2>/dev/null
  xdotool key "$@"
}

# A transfer file left over from an earlier run is removed at start.
"$send" "$work" || fail "the catalogue's writer failed"
"$exe" &
pid=$!
main=$(wait_window "無題 - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$main" ] || fail "no main window"
question=$(wait_window "編集モードの設定")
[ -n "$question" ] || fail "a new document did not ask for the edit mode"
[ -e KZRTmp.dat ] && fail "the stale transfer file is still there"
for _ in 1 2 3; do
  press "$question" Escape
  sleep 0.5
  [ -z "$(window "編集モードの設定")" ] && break
done
[ -z "$(window "編集モードの設定")" ] || fail "Escape did not close the question"

"$send" "$work" || fail "the catalogue's writer failed"
# 文字列(&T) > データベースのデータの受信(&D), the menu's last item (its D is also the mnemonic of
# the rotation submenu). The sheet already holds (empty) texts, so it asks first.
press "$main" alt+t
sleep 0.5
xdotool key Up Return
asked=$(wait_transient)
[ -n "$asked" ] || fail "the receive did not ask before replacing the texts"
press "$asked" Return
for _ in $(seq 1 50); do
  [ -e KZRTmp.dat ] || break
  sleep 0.1
done
[ -e KZRTmp.dat ] && fail "the transfer file is still there after the receive"

# Save the sheet and read its texts back.
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$asked" || break
  sleep 0.1
done
press "$main" ctrl+s
saveas=$(wait_transient)
[ -n "$saveas" ] || fail "Save did not open the file dialog"
sleep 0.5
press "$saveas" ctrl+a
xdotool type --delay 20 "$work/out.kzl"
xdotool key Return
for _ in $(seq 1 50); do
  [ -s out.kzl ] && break
  sleep 0.1
done
[ -s out.kzl ] || fail "the sheet was not saved"
got=$("$texts" out.kzl) || fail "the saved sheet does not read"
want=$(printf 'T 1 ソ表の記録　VT-7　90分\nC 1 第1話\nC 1 第2話\nC 1 \nC 1 \nC 1 ')
[ "$got" = "$want" ] || fail "received texts differ: $got"

press "$main" alt+f
sleep 0.5
xdotool key x
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; pid=; exit 0; }
  sleep 0.1
done
fail "the program did not end after File > Exit"
