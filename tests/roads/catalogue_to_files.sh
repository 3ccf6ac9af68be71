#!/usr/bin/env bash
# The road from the catalogue to the files it hands out, driven as a user does in the running
# programs: the selected tape's label file opens in a Tessaly of its own, the listings open in the
# desktop's text editor (here a script that keeps what it was handed), and the tape list goes to
# a CSV file through the save dialog; every file is checked against the catalogue's own writers.
#   catalogue_to_files.sh <corvane> <corvane_send_fixture> <label file to link>
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/roads.sh"
corvane=$1 fixture=$2 original=$3

command -v xdg-open >/dev/null || fail "no xdg-open: scripts/install-deps.sh installs it"
# The desktop of xdg-utils' generic mode, whose text editor is ours.
unset DE KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID DESKTOP_SESSION BROWSER
export XDG_CURRENT_DESKTOP=X-Generic
# The highlight colour that finds the selected row is the default theme's.
export GTK_THEME=Adwaita
mkdir -p "$work/bin" "$work/handed" "$XDG_DATA_HOME/applications"
cat >"$work/bin/road-editor" <<EOF
#!/bin/sh
# Keeps a copy of each file it is asked to show under the file's name, and the path it was given.
copy="$work/handed/\$(basename "\$1")"
echo "\$1" >"\$copy.path"
cp "\$1" "\$copy.part" && mv "\$copy.part" "\$copy"
EOF
chmod +x "$work/bin/road-editor"
cat >"$XDG_DATA_HOME/applications/road-editor.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Road editor
Exec=$work/bin/road-editor %f
MimeType=text/plain;
EOF
printf '[Default Applications]\ntext/plain=road-editor.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"

# A name with a blank and 表, whose second code page 932 byte is 0x5C.
label="$work/ラベル 表.kzl"
cp "$original" "$label"
"$fixture" "$work" files "$label" || fail "fixture not written"

start_display
cd "$work" || exit 1
start "$corvane" "$work/catalogue.kzr"
corvane_pid=$started
main=$(wait_window corvane "catalogue.kzr - ビデオテープ Ostrela　データベース")
[ -n "$main" ] || fail "no catalogue window"

# The first of the five figures holds the focus; five tabs reach the tape list, whose focus
# stands on its first row, so one Down selects the second tape, the one linked to the label file.
press "$main" Tab Tab Tab Tab Tab Down

# The label file opens in a Tessaly of its own, titled with it and started in the catalogue's
# start-up directory, where a tape sent later waits for it. A freshly opened label file counts as
# changed: closing asks whether to save, the user says no, and the file is as it was.
label_file_opens() {
  local window pid question
  window=$(wait_window tessaly "ラベル 表.kzl - ビデオテープ Ostrela　ラベルエディタ")
  [ -n "$window" ] || fail "the label file did not open in Tessaly ($1)"
  pid=$(window_pid "$window")
  road_pids+=("$pid")
  [ "$(readlink "/proc/$pid/cwd")" = "$work" ] || fail "Tessaly runs in $(readlink "/proc/$pid/cwd")"
  press "$window" alt+F4
  question=$(wait_dialog tessaly)
  [ -n "$question" ] || fail "no question on closing Tessaly"
  press "$question" alt+n
  wait_exit "$pid"
  cmp -s "$original" "$label" || fail "opening the label file changed it ($1)"
}

# A right click on the highlighted row, and the first command of its pop-up menu.
end=$(road_end 30)
while :; do
  row_y=$(screen_y_of 20 3584e4)
  [ -n "$row_y" ] || [ "$SECONDS" -ge "$end" ] && break
  sleep 0.1
done
[ -n "$row_y" ] || fail "no highlighted tape row"
xdotool mousemove 20 $((row_y + 6)) click 3
popup=$(wait_popup corvane)
[ -n "$popup" ] || fail "no pop-up menu"
read -r popup_x popup_y <<<"$(window_origin "$popup")"
xdotool mousemove $((popup_x + 60)) $((popup_y + 14)) click 1
label_file_opens "pop-up menu"
# The Edit menu's command.
choose "$main" corvane alt+e l
label_file_opens "Edit menu"

# Text output of all tapes, then of the selected one. Each listing is written in code page 932
# in the start-up directory, the editor gets a UTF-8 copy of it, and the file in the start-up
# directory goes once handed over.
listing() {
  local file=$1 expected=$2
  wait_file "$work/handed/$file" "$file was not shown"
  iconv -f CP932 -t UTF-8 "$work/$expected" >"$work/$expected.utf8" || fail "$expected is not code page 932"
  cmp "$work/handed/$file" "$work/$expected.utf8" || fail "$file differs from $expected"
  wait_no_file "$work/$file" "$file stayed in the start-up directory"
}
choose "$main" corvane alt+f t a
listing AllVideoTapeList.txt expected_all.txt
choose "$main" corvane alt+f t s
listing VideoTape.txt expected_selected.txt

# The CSV file, named without its extension in the save dialog, over a longer file of that name:
# the program asks before it replaces it, and nothing of the old file stays.
for i in $(seq 1 200); do echo "old line $i,,,,,,,,,,,,,,,,"; done >"$work/old.csv"
cp "$work/old.csv" "$work/tapes.csv"
choose "$main" corvane alt+f c
dialog=$(wait_dialog corvane)
[ -n "$dialog" ] || fail "no save dialog"
answer_file_dialog "$dialog" "$work/tapes"
question=$(wait_dialog corvane)
[ -n "$question" ] || fail "no question before replacing tapes.csv"
press "$question" alt+y
wait_file_replaced "$work/tapes.csv" "$work/old.csv" "tapes.csv was not replaced"
"$road_python" - "$work/tapes.csv" "$work/expected_cells.txt" <<'EOF' || fail "the CSV file differs"
import csv, io, sys
raw = open(sys.argv[1], "rb").read()
assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n"), "lines end in CR LF"
rows = list(csv.reader(io.StringIO(raw.decode("cp932"), newline="")))
header = ["ビデオテープリストNo.", "管理No.", "タイトル", "評価", "ジャンル", "使用時間（分）", "残り時間（分）",
          "録画時間（分）", "録画モード", "種類", "グレード", "メーカー", "品名・型番", "日付",
          "ラベルエディタファイル", "コンテンツ数", "備考"]
assert rows[0] == header, rows[0]
expected = [[bytes.fromhex(cell[1:]).decode("cp932") for cell in line.split(" ")]
            for line in open(sys.argv[2]).read().splitlines()]
assert rows[1:] == expected, "\n".join(map(str, rows[1:] + ["expected:"] + expected))
EOF

# The program's copies go with it.
handed_folder=$(dirname "$(dirname "$(cat "$work/handed/AllVideoTapeList.txt.path")")")
case $handed_folder in "${TMPDIR:-/tmp}"/corvane-*) ;; *) fail "the listing was handed in $handed_folder" ;; esac
press "$main" alt+F4
wait_exit "$corvane_pid"
[ -e "$handed_folder" ] && fail "the listing copies outlived the program in $handed_folder"
exit 0
