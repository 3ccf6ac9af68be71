#!/usr/bin/env bash
# Builds the programs (installing what is missing), no test or benchmark, and starts one:
#   scripts/run.sh [tessaly|corvane|miravel] [file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-tessaly}
shift || true
case "$program" in
  tessaly|corvane|miravel) ;;
  *) echo "usage: scripts/run.sh [tessaly|corvane|miravel] [file]" >&2; exit 2 ;;
esac
bash "$root/scripts/install-deps.sh"
# Corvane starts Tessaly, and Tessaly Miravel: all three are built whichever is asked for.
BUILD_TARGET=programs bash "$root/scripts/build.sh" build
exe="$root/build/$program/$program"
if [ ! -x "$exe" ]; then
  echo "$program is not built yet: this checkout has no program of that name." >&2
  exit 1
fi
exec "$exe" "$@"
