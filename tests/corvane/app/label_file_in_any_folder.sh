#!/usr/bin/env bash
# The catalogue opens a tape's label file in the label editor, in a start-up directory whose name
# holds characters that code page 932 lacks (an emoji and an accented letter): the catalogue
# opens from there, Edit > ラベルエディタファイルを開く starts the label editor on the tape's
# label file (linked by its name in that folder) and the editor starts in the same folder, where
# it finds the catalogue's transfer file. The catalogue once refused such a folder's catalogue.
#   label_file_in_any_folder.sh <corvane> <corvane_send_fixture> <label file>
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/../../roads/roads.sh"
corvane=$(realpath "$1") fixture=$(realpath "$2") label=$(realpath "$3")
folder="$work/café 📼"
mkdir -p "$folder" && cp "$label" "$folder/ラベル.kzl" || fail "the label file was not copied"
# The second tape links ラベル.kzl, a name of the start-up directory.
"$fixture" "$folder" files "ラベル.kzl" || fail "fixture not written"
start_display
cd "$folder" || exit 1
start "$corvane" "$folder/catalogue.kzr"
main=$(wait_window corvane "catalogue.kzr - ビデオテープ Ostrela　データベース")
[ -n "$main" ] || fail "open: the catalogue in $folder did not open"
wait_maximized "$main"
# Five tabs reach the tape list, whose focus stands on its first row: Down selects the second.
press "$main" Tab Tab Tab Tab Tab Down
choose "$main" corvane alt+e l
editor=$(wait_window tessaly "ラベル.kzl - ビデオテープ Ostrela　ラベルエディタ")
[ -n "$editor" ] || fail "open the label file: no label editor on ラベル.kzl"
pid=$(window_pid "$editor")
adopt "$pid"
[ "$(readlink "/proc/$pid/cwd")" = "$folder" ] || fail "the label editor started in $(readlink "/proc/$pid/cwd")"
exit 0
