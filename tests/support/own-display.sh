#!/usr/bin/env bash
# Runs a program on a display and window manager of its own, as the real-process tests have them:
#   own-display.sh <program> [arguments...]
# For the tests whose figures another test's windows or pointer would change on the display the
# suite shares (a window mapped over theirs or a pointer warped across it repaints what they
# count), and for the benchmarks that show windows.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# A GoogleTest filter that runs no test, for example after a rename, would pass unseen.
for arg in "${@:2}"; do
  case $arg in
    --gtest_filter=*)
      if ! "$1" "$arg" --gtest_list_tests | grep -q '^  '; then
        echo "own-display.sh: no test of $1 matches ${arg#--gtest_filter=}" >&2
        exit 1
      fi
      ;;
  esac
done
# shellcheck source=tests/roads/display.sh
. "$here/../roads/display.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/own-display.XXXXXX") || exit 1
trap 'display_stop; rm -rf "$scratch"' EXIT
display_start "$scratch/display" || exit 1
"$@"
