#!/usr/bin/env bash
# Starts a program under its own Xvfb and saves a picture of the screen:
#   scripts/screenshot.sh <tessaly|corvane|miravel> <out.png> [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:?program}
out=$(realpath -m "${2:?out.png}")
dir=${3:-build}
exe="$root/$dir/$program/$program"
[ -x "$exe" ] || { echo "$exe is not built" >&2; exit 1; }
if ! command -v import >/dev/null; then
  # ImageMagick's import takes the picture; only this script needs it.
  sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends imagemagick
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
cd "$work"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  sleep 4
  # Open the first menu so that the picture shows the menu texts too.
  w=$(xdotool search --classname "$(basename "$1")" | tail -1)
  xdotool windowfocus --sync "$w" 2>/dev/null || true
  xdotool key alt+f
  sleep 1
  import -window root "$2"
  kill "$pid"
' _ "$exe" "$out"
echo "$out"
