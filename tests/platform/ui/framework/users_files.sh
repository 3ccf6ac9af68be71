#!/usr/bin/env bash
# Ctrl+S on a document as an ordinary user (nobody: root's writes ignore every mode) keeps the
# file as the user set it up. Each case opens the document from the command line, presses Ctrl+S
# and looks at the files:
#   plain      the user's own file in the user's folder is written (what a save writes is kept
#              to compare the other cases with);
#   read-only  a file of mode 444 is refused with a message, its bytes and time unchanged;
#   symlink    a relative link to a file in another folder stays a link; that file is written;
#   hard-link  both names of a file with two hard links show the saved bytes;
#   read-only-folder  a writable file in a folder of mode 555 is written.
#   users_files.sh <executable> <document> <application title>
exe=$(realpath "$1") doc=$(realpath "$2") app=$3
. "$(dirname "$0")/../../../roads/roads.sh"
name=$(basename "$exe")
ext=${doc##*.}
# nobody must reach its folder: every folder above the scratch folder lets others pass.
d=$work
while [ "$d" != / ]; do
  [ -O "$d" ] && chmod o+x "$d"
  d=$(dirname "$d")
done
home=$work/nobody
mkdir -p "$home"/{tmp,config,data,docs,real,rofolder}
cp "$doc" "$home/docs/plain.$ext"
cp "$doc" "$home/docs/read-only.$ext"
cp "$doc" "$home/real/target.$ext"
ln -s "../real/target.$ext" "$home/docs/symlink.$ext"
cp "$doc" "$home/docs/hard-link.$ext"
ln "$home/docs/hard-link.$ext" "$home/docs/second-name.$ext"
cp "$doc" "$home/rofolder/read-only-folder.$ext"
chown -R nobody:nogroup "$home"
chmod 444 "$home/docs/read-only.$ext"
chmod 555 "$home/rofolder"
cd "$home" || exit 1
start_display

# The program's dialogs (windows transient for another) shown now.
questions() { shown_dialogs --classname "$name"; }
modified() { stat -c %y "$1"; }
# Whether the process $1 has the file $2 open.
holds() { ls -l "/proc/$1/fd" 2>/dev/null | grep -qF -- "$(realpath "$2")"; }

# Opens docs/$1 (or $1 when it names a folder) as nobody, presses Ctrl+S and waits until the
# file $2 (where the bytes go) is written, or with $3 = refused, until a message shows; then ends
# the program.
save_as_nobody() {
  local open=$1 written=$2 expect=${3:-saved} before win pid end asked=''
  before=$(modified "$written")
  start runuser -u nobody -- env HOME="$home" TMPDIR="$home/tmp" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" DISPLAY="$DISPLAY" "$exe" "$open"
  win=$(wait_window "$name" "$(basename "$open") - $app")
  [ -n "$win" ] || fail "$open: no window titled $(basename "$open") - $app"
  pid=$(window_pid "$win")
  adopt "$pid"
  [ -z "$(questions)" ] || fail "$open: opening asked $(window_name "$(questions | head -n 1)")"
  press "$win" ctrl+s
  end=$(road_end 30)
  while :; do
    asked=$(questions | head -n 1)
    if [ "$expect" = refused ]; then
      [ -n "$asked" ] && break
    else
      [ -n "$asked" ] && fail "$open: Ctrl+S showed $(window_name "$asked") instead of saving"
      # Written and closed: the program tells nothing more once the bytes are in.
      [ "$(modified "$written")" != "$before" ] && [ -s "$written" ] && ! holds "$pid" "$written" && break
    fi
    [ "$SECONDS" -ge "$end" ] && fail "$open: Ctrl+S: no $expect outcome"
    sleep 0.1
  done
  [ -n "$asked" ] && dismiss "$asked" Return
  kill "$pid"
  wait_exit "$pid"
  [ "$expect" != refused ] || [ "$(modified "$written")" = "$before" ] || fail "$open: the refused file was written"
}

save_as_nobody "docs/plain.$ext" "docs/plain.$ext"
cp "docs/plain.$ext" "$work/saved.$ext"
same() { cmp -s "$1" "$work/saved.$ext" || fail "$1 does not hold what a save writes"; }

save_as_nobody "docs/read-only.$ext" "docs/read-only.$ext" refused
cmp -s "docs/read-only.$ext" "$doc" || fail "the read-only document changed"
[ "$(stat -c %a "docs/read-only.$ext")" = 444 ] || fail "the read-only document lost its mode"
echo "read-only: refused with a message, unchanged"

save_as_nobody "docs/symlink.$ext" "real/target.$ext"
[ -L "docs/symlink.$ext" ] || fail "the link became a file"
[ "$(readlink "docs/symlink.$ext")" = "../real/target.$ext" ] || fail "the link leads elsewhere now"
same "real/target.$ext"
[ "$(ls -A real)" = "target.$ext" ] || fail "the save left $(ls -A real) beside the link's target"
echo "symlink: the link stays, its target is written"

save_as_nobody "docs/hard-link.$ext" "docs/hard-link.$ext"
[ "docs/hard-link.$ext" -ef "docs/second-name.$ext" ] || fail "the hard link was broken"
same "docs/hard-link.$ext"
same "docs/second-name.$ext"
echo "hard-link: both names show the saved bytes"

save_as_nobody "rofolder/read-only-folder.$ext" "rofolder/read-only-folder.$ext"
same "rofolder/read-only-folder.$ext"
[ "$(stat -c %a "rofolder/read-only-folder.$ext")" = 644 ] || fail "the document in the read-only folder lost its mode"
echo "read-only folder: written in place"
chmod 755 rofolder
exit 0
