#!/usr/bin/env bash
# Runs a benchmark that shows windows on a display and window manager of its own, as the
# real-process tests have them:
#   bench/with-display.sh build/bench/platform/ui/bench_platform_ui [benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ostrela-bench-display-XXXXXX")
. "$root/tests/roads/display.sh"
trap 'display_stop; rm -rf "$scratch"' EXIT
display_start "$scratch/display"
"$@"
