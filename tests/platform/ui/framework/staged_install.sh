#!/usr/bin/env bash
# A packager's install into a staging folder and its uninstall:
#   staged_install.sh <build folder>
# Everything goes below DESTDIR and the manifest lists every file of it as on the target machine;
# no file type database is built there (the package's scripts build it on the target); the
# entries name the programs where the package puts them; the uninstall with the same DESTDIR
# leaves the staging folder empty; and nothing outside it is touched, the prefix least of all.
set -u
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/staged_install.XXXXXX") || exit 1
fail=0
trap '[ $fail -eq 0 ] && rm -rf "$work"' EXIT
stage=$work/stage
prefix=$work/prefix  # never made: a file that lands here went past DESTDIR
mkdir -p "$stage" "$work/beside" "$work/logs"
echo keep >"$work/beside/file"
around() { (cd "$work" && find . \( -path ./stage -o -path ./logs \) -prune -o -print | sort); }
before=$(around)

DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >"$work/logs/install" 2>&1 ||
  { cat "$work/logs/install"; fail=1; exit 1; }
[ ! -e "$prefix" ] || { echo "the install wrote into the prefix itself: $(find "$prefix" | head -n 3 | tr '\n' ' ')"; fail=1; }
staged=$(cd "$stage" && find . ! -type d | sed 's/^\.//' | sort)
listed=$(sort "$build/install_manifest.txt")
if [ "$staged" != "$listed" ]; then
  echo "the manifest and the staged files differ (< staged, > listed):"
  diff <(echo "$staged") <(echo "$listed") | head -n 10
  fail=1
fi
[ "$(grep -c . <<<"$staged")" -ge 17 ] || { echo "only $(grep -c . <<<"$staged") files staged"; fail=1; }
for name in tessaly corvane miravel; do
  entry=$stage$prefix/share/applications/ostrela-$name.desktop
  grep -qx "Exec=\"$prefix/bin/$name\" %f" "$entry" ||
    { echo "$name: the staged entry does not start the program where it will be installed"; fail=1; }
done
db=$(cd "$stage$prefix/share" && find mime applications -mindepth 1 ! -path 'mime/packages*' ! -name 'ostrela-*.desktop')
[ -z "$db" ] || { echo "a database was built in the staging folder: $(echo "$db" | head -n 3 | tr '\n' ' ')"; fail=1; }

DESTDIR=$stage cmake -P "$build/uninstall.cmake" >"$work/logs/uninstall" 2>&1 || { cat "$work/logs/uninstall"; fail=1; }
[ -d "$stage" ] && [ -z "$(ls -A "$stage")" ] ||
  { echo "left in the staging folder: $(cd "$stage" && find . -mindepth 1 | head -n 5 | tr '\n' ' ')"; fail=1; }
[ "$before" = "$(around)" ] ||
  { echo "changed outside the staging folder: $(diff <(echo "$before") <(around) | head -n 5 | tr '\n' ' ')"; fail=1; }
[ "$(cat "$work/beside/file")" = keep ] || { echo "a file beside the staging folder changed"; fail=1; }
exit $fail
