#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh [folder] [extra cmake options...]
# BUILD_TARGET names one target to build instead of everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
shift || true
# A relative folder is the checkout's; an absolute one is taken as it is.
[[ $dir == /* ]] || dir=$root/$dir
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$dir" "$@" >/dev/null
cmake --build "$dir" --parallel "$jobs" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
