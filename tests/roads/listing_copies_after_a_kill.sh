#!/usr/bin/env bash
# The listing copies that Corvane hands to the desktop's text editor, across runs: a run that is
# killed leaves its copies behind, and the next start of Corvane removes them, but never those of
# a run that is still alive. Real processes on a display of their own; the editor here is a
# script that keeps its file open until the road lets it go.
#   listing_copies_after_a_kill.sh <corvane> <corvane_send_fixture>
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/roads.sh"
corvane=$1 fixture=$2

# The runs' folders go in a temporary folder of the road's own.
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR" "$work/bin"
cat >"$work/bin/xdg-open" <<EOF2
#!/bin/sh
echo "\$1" >>"$work/handed.list"
while [ ! -e "$work/release" ] && [ -d "$work" ]; do sleep 0.1; done
EOF2
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH
"$fixture" "$work" files "$work/none.kzl" || fail "fixture not written"

title="catalogue.kzr - ビデオテープ Ostrela　データベース"
# The main window of the run $1.
main_of() {
  local w end
  end=$(road_end 30)
  while [ "$SECONDS" -lt "$end" ]; do
    for w in $(xdotool search --all --onlyvisible --pid "$1" --classname corvane 2>/dev/null); do
      [ "$(window_name "$w")" = "$title" ] && { echo "$w"; return; }
    done
    sleep 0.1
  done
}
# The run folder of the n-th listing handed over.
handed_folder() {
  local copy end
  end=$(road_end 30)
  until [ "$(wc -l <"$work/handed.list" 2>/dev/null || echo 0)" -ge "$1" ] || [ "$SECONDS" -ge "$end" ]; do
    sleep 0.1
  done
  copy=$(sed -n "${1}p" "$work/handed.list" 2>/dev/null)
  [ -n "$copy" ] || fail "listing $1 was not handed over"
  dirname "$(dirname "$copy")"
}
# Starts a run and makes its all-tapes listing; the run's pid is in $started.
run_with_a_listing() {
  start "$corvane" "$work/catalogue.kzr"
  local main
  main=$(main_of "$started")
  [ -n "$main" ] || fail "no catalogue window"
  choose "$main" corvane alt+f t a
}

start_display
cd "$work" || exit 1

run_with_a_listing
alive=$started
alive_folder=$(handed_folder 1)
run_with_a_listing
killed=$started
killed_folder=$(handed_folder 2)
[ "$alive_folder" != "$killed_folder" ] || fail "two runs share $alive_folder"

kill -KILL "$killed"
wait_exit "$killed"
[ -d "$killed_folder" ] || fail "the killed run left nothing to clean up: the road proves nothing"

start "$corvane" "$work/catalogue.kzr"
next=$started
[ -n "$(main_of "$next")" ] || fail "no catalogue window after the kill"
wait_no_file "$killed_folder" "the killed run's listing copies outlived the next start"
[ -f "$(sed -n 1p "$work/handed.list")" ] || fail "the next start removed a copy of a run that is alive"

# The editor lets its file go and the live run ends: its folder goes with it.
touch "$work/release"
press "$(main_of "$alive")" alt+F4
wait_exit "$alive"
wait_no_file "$alive_folder" "the copies outlived their run"
press "$(main_of "$next")" alt+F4
wait_exit "$next"
exit 0
