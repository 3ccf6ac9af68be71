#!/usr/bin/env bash
# Builds the suite (installing what is missing) and runs every test:
#   scripts/test.sh [build folder] [extra cmake options...]
# Tests that need a display share one Xvfb server for the whole run. The run has a temporary
# folder of its own: a test that passes leaves nothing in it, one that fails keeps its scratch
# folder there for reading. What a passing run leaves behind fails it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
shift || true
[[ $dir == /* ]] || dir=$root/$dir
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$dir" "$@"
jobs=$(nproc 2>/dev/null || echo 2)
run=$(mktemp -d "${TMPDIR:-/tmp}/ostrela-test.XXXXXX")
mkdir -p "$run/tmp" "$run/config"
export TMPDIR=$run/tmp XDG_CONFIG_HOME=$run/config
cd "$dir"
status=0
# -noreset: a server whose last client left resets, and a program that connects then is
# turned away; early in a run the shared display often has a single client.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
  ctest --output-on-failure --parallel "$jobs" --timeout 300 || status=$?
left=$(cd "$TMPDIR" && find . -mindepth 1 -maxdepth 1 | sort)
if [ "$status" -ne 0 ]; then
  echo "The failed tests' scratch folders are kept in $TMPDIR."
elif [ -n "$left" ]; then
  echo "The tests passed but left this in their temporary folder $TMPDIR:"
  echo "$left"
  status=1
else
  rm -rf "$run"
fi
exit "$status"
