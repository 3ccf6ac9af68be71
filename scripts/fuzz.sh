#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed time each. fuzz/<area>/<target>.seeds (beside
# the target's CMakeLists.txt) lists
# the folders (relative to the repository) whose files seed it; make_fuzz_seeds adds the large
# seeds it writes for that target, generated afresh for each run.
#   scripts/fuzz.sh [build folder] [seconds per target]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build-fuzz}
seconds=${2:-30}
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
maker="$root/$dir/fuzz/seeds/make_fuzz_seeds"
[ -x "$maker" ] || { echo "$maker is not built (target fuzz_all builds it)" >&2; exit 1; }
"$maker" "$made"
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
  [ -d "$made/$name" ] && cp "$made/$name"/* "$corpus"/
  # Room for the largest seed and for mutations across a block of the archive (64 KiB); without
  # it libFuzzer stops at 1 MiB and cuts longer seeds.
  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -n 1)
  max_len=$(( ${largest:-0} + 65536 ))
  echo "-- $name for ${seconds}s, max_len $max_len"
  log="$corpus.log"
  status=0
  "$target" -max_len="$max_len" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus" > "$log" 2>&1 || status=$?
  # What was loaded, then how the run ended.
  grep -E '^INFO: seed corpus|INITED' "$log" || true
  tail -n 15 "$log"
  rm -rf "$corpus" "$log"
  [ "$status" -eq 0 ] || { echo "$name failed with status $status" >&2; exit "$status"; }
done < <(find "$root/$dir/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort)
[ "$found" -eq 1 ] || { echo "no fuzz targets built" >&2; exit 1; }
