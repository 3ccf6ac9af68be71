#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts each installed program on the current
# display: it runs from the prefix, writes no per-user registration of its own (the installed
# one stands), and the installed desktop entry is the one the program itself would write. A
# build-tree program does not register itself either once an installation is present. Then the
# uninstall removes all of it, also beside other programs' file types.
#   install.sh <build folder> <build-tree executable>...
set -u
build=$1
shift
# The scratch folder and its clean-up; the programs start on the display the test was given.
# shellcheck source=tests/roads/roads.sh
. "$(dirname "$0")/../../../roads/roads.sh"
pid=
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
fail=0
started() {  # program name, pid: waits up to 30 s for its window
  local w end
  end=$(road_end 30)
  while [ "$SECONDS" -lt "$end" ]; do
    # Its shown main window, by its process: a window of the previous run may not be gone yet,
    # and the toolkit's hidden leader window exists long before the program has started.
    for w in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
      [ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | awk '{print $3}')" = "$2" ] && return 0
    done
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
run() {  # executable, data home, data dirs
  mkdir -p "$2"
  # A start that finds the shared display busy ends at once, before anything else; it is tried again.
  local ok=1
  for _ in 1 2 3; do
    (cd "$2" && XDG_CONFIG_HOME=$2 XDG_DATA_HOME=$2 XDG_DATA_DIRS=$3 exec "$1" >"$2/log" 2>&1) &
    pid=$!
    road_pids+=("$pid")
    started "$(basename "$1")" "$pid"
    ok=$?
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    pid=
    [ $ok -eq 0 ] && break
    sleep 1
  done
  return $ok
}
for exe in "$@"; do
  exe=$(realpath "$exe")
  name=$(basename "$exe")
  installed=$prefix/bin/$name
  entry=$prefix/share/applications/ostrela-$name.desktop
  [ -x "$installed" ] || { echo "$name: not installed"; fail=1; continue; }
  [ -f "$entry" ] && [ -f "$prefix/share/mime/packages/ostrela-$name.xml" ] || { echo "$name: no desktop entry or file type"; fail=1; }
  grep -qx "Exec=\"$installed\" %f" "$entry" || { echo "$name: the entry does not start the installed program"; fail=1; }
  # Only the label editor prints a document from the command line; the others offer no print action.
  if [ "$name" = tessaly ]; then
    grep -qx "Exec=\"$installed\" --print %f" "$entry" || { echo "$name: the entry offers no print action"; fail=1; }
  elif grep -q 'Action Print' "$entry"; then
    echo "$name: the entry offers a print action that the program does not do"; fail=1
  fi

  run "$installed" "$work/$name-installed" /usr/share || fail "$name: the installed program did not start"
  [ -z "$(ls -A "$work/$name-installed/applications" 2>/dev/null)" ] || { echo "$name: the installed program registered itself per user"; fail=1; }

  run "$exe" "$work/$name-build" "$prefix/share:/usr/share" || fail "$name: the build-tree program did not start"
  [ ! -e "$work/$name-build/applications/ostrela-$name.desktop" ] || { echo "$name: a build tree registered itself over an installation"; fail=1; }

  run "$exe" "$work/$name-alone" /usr/share || fail "$name: the build-tree program did not start alone"
  own=$work/$name-alone/applications/ostrela-$name.desktop
  if [ ! -f "$own" ] || ! diff <(sed "s|\"$exe\"|PROGRAM|g" "$own") <(sed "s|\"$installed\"|PROGRAM|g" "$entry") >/dev/null; then
    echo "$name: the installed entry differs from the program's own registration"; fail=1
  fi
done
# The uninstall the README gives removes everything the install made: the prefix was not there
# before, so nothing of it is left, not even the file types' database that the install built.
grep -qs 'kzl' "$prefix/share/mime/globs2" || { echo "the install built no file type database for .kzl"; fail=1; }
cmake -P "$build/uninstall.cmake" >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log"; fail=1; }
if [ -e "$prefix" ]; then
  echo "left after the uninstall: $(find "$prefix" | head -n 5 | tr '\n' ' ')"; fail=1
fi

# A prefix that holds other programs' file types and folders before: they stay, and the database
# is built again for them alone.
other=$work/other
mkdir -p "$other/bin" "$other/share/mime/packages" "$other/share/applications"
cat >"$other/share/mime/packages/other.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-other"><glob pattern="*.oth"/></mime-type>
</mime-info>
XML
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other %%f\nMimeType=application/x-other;\n' \
  >"$other/share/applications/other.desktop"
update-mime-database "$other/share/mime" >/dev/null 2>&1
before=$(cd "$other" && find . | sort)
cmake --install "$build" --prefix "$other" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
grep -qs 'kzl' "$other/share/mime/globs2" || { echo "the install beside other file types did not register .kzl"; fail=1; }
cmake -P "$build/uninstall.cmake" >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log"; fail=1; }
after=$(cd "$other" && find . | sort)
[ "$before" = "$after" ] || { echo "the uninstall beside other programs changed: $(diff <(echo "$before") <(echo "$after") | head -n 5 | tr '\n' ' ')"; fail=1; }
! grep -qs 'kzl' "$other/share/mime/globs2" || { echo "the file type database still maps .kzl"; fail=1; }
grep -qs 'oth' "$other/share/mime/globs2" || { echo "the uninstall lost the other program's file type"; fail=1; }
exit $fail
