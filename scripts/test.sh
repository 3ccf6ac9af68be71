#!/usr/bin/env bash
# Builds the suite (installing what is missing) and runs every test:
#   scripts/test.sh [build folder] [extra cmake options...]
# Tests that need a display share one Xvfb server for the whole run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
shift || true
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$dir" "$@"
jobs=$(nproc 2>/dev/null || echo 2)
export XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
cd "$root/$dir"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  ctest --output-on-failure --parallel "$jobs" --timeout 300
