#!/usr/bin/env bash
# Runs a program on a display and window manager of its own, as the real-process tests have them:
#   own-display.sh <program> [arguments...]
# For the tests whose figures another test's windows or pointer would change on the display the
# suite shares (a window mapped over theirs or a pointer warped across it repaints what they
# count), and for the benchmarks that show windows.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/roads/display.sh
. "$here/../roads/display.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/own-display.XXXXXX") || exit 1
trap 'display_stop; rm -rf "$scratch"' EXIT
display_start "$scratch/display" || exit 1
"$@"
