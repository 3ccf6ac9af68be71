#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed time each. fuzz/<area>/<target>.seeds (beside
# the target's CMakeLists.txt) lists
# the folders (relative to the repository) whose files seed it.
#   scripts/fuzz.sh [build folder] [seconds per target]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build-fuzz}
seconds=${2:-30}
found=0
while read -r target; do
  found=1
  name=$(basename "$target")
  corpus=$(mktemp -d)
  area=$(dirname "${target#"$root/$dir/"}")
  list="$root/$area/$name.seeds"
  if [ -f "$list" ]; then
    while read -r seeds; do
      [ -n "$seeds" ] && [ -d "$root/$seeds" ] && find "$root/$seeds" -type f -exec cp {} "$corpus"/ \;
    done < "$list"
  fi
  echo "-- $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" 2>&1 | tail -n 15
  rm -rf "$corpus"
done < <(find "$root/$dir/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort)
[ "$found" -eq 1 ] || { echo "no fuzz targets built" >&2; exit 1; }
