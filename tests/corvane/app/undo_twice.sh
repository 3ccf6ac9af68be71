#!/usr/bin/env bash
# A key runs a command only while the command is enabled, in the running program under a window
# manager: a tape deleted, the catalogue saved with Ctrl+S, the delete undone with Ctrl+Z, which
# turns Undo off; a second Ctrl+Z must do nothing, so that 編集 > やり直し still brings the delete
# back. A second undo that ran anyway would write the undone catalogue into the redo snapshot,
# and the delete could not be redone.
#   undo_twice.sh <corvane> <corvane_send_fixture> <label file>
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/../../roads/roads.sh"
corvane=$(realpath "$1") fixture=$(realpath "$2") label=$(realpath "$3")
"$fixture" "$work" files "$label" || fail "fixture not written"
cp "$work/catalogue.kzr" "$work/three.kzr"
start_display
cd "$work" || exit 1
start "$corvane" "$work/catalogue.kzr"
main=$(wait_window corvane "catalogue.kzr - ビデオテープ Ostrela　データベース")
[ -n "$main" ] || fail "no catalogue window"
wait_maximized "$main"

# Five tabs reach the tape list, whose focus stands on its first row: Down selects the second
# tape. The keys reach the program before the menu that deletes it.
press "$main" Tab Tab Tab Tab Tab Down

# 編集(&E) > ビデオテープ(&V) > 削除(&R)
choose "$main" corvane alt+e v r

# Saves with Ctrl+S and waits until the catalogue is written again; fails with $1.
save() {
  touch -d '2000-01-01' catalogue.kzr
  press "$main" ctrl+s
  local end
  end=$(road_end 30)
  until [ "$(stat -c %Y catalogue.kzr)" != "$(date -d 2000-01-01 +%s)" ] && [ -s catalogue.kzr ]; do
    [ "$SECONDS" -ge "$end" ] && fail "$1"
    sleep 0.1
  done
}
save "Ctrl+S did not save the catalogue after the delete"
cmp -s catalogue.kzr three.kzr && fail "the delete did not change the catalogue"
cp catalogue.kzr two.kzr

# The first Ctrl+Z undoes the delete: the catalogue as it stands goes to the redo snapshot.
press "$main" ctrl+z
wait_file KZRDRTmpFile.dat "Ctrl+Z wrote no redo snapshot"
cmp -s KZRDRTmpFile.dat two.kzr || fail "the redo snapshot does not hold the catalogue after the delete"
# The second finds Undo off: the redo snapshot must stay.
press "$main" ctrl+z

# 編集(&E) > やり直し(&R), after the program has taken the second Ctrl+Z.
choose "$main" corvane alt+e r
cmp -s KZRDRTmpFile.dat two.kzr || fail "the second Ctrl+Z ran the disabled Undo: it rewrote the redo snapshot"
save "Ctrl+S did not save the catalogue after the redo"
cmp -s catalogue.kzr two.kzr || fail "編集 > やり直し did not bring the delete back"
pid=$(window_pid "$main")
press "$main" alt+F4
wait_exit "$pid"
exit 0
