#!/usr/bin/env bash
# Deletes a tape as a user does, in the running program under a window manager: select a tape row
# with the keyboard, see its caption on the usage bar and its figures in cyan, choose the Edit
# menu's tape deletion, and wait until the bar is black and every figure empty. The refill after
# the deletion selects no tape; it used to leave the previous tape's figures standing.
#   refill_empties_the_bar.sh <corvane> <corvane_send_fixture>
here=$(dirname "$0")
# shellcheck source=tests/roads/roads.sh
. "$here/../../roads/roads.sh"
corvane=$1 fixture=$2

"$fixture" "$work" 2 || fail "fixture not written"
start_display
cd "$work" || exit 1
start "$corvane" "$work/catalogue.kzr"
main=$(wait_window corvane "catalogue.kzr - ビデオテープ Ostrela　データベース")
[ -n "$main" ] || fail "no catalogue window"

# Prints "caption figures": the white pixels inside the usage bar (its caption's background; the
# bar is found by its frame, a grey surround, a white outline and a black edge, in the column of
# its middle) and the cyan pixels of the figures' text below it.
lit() {
  local origin
  origin=$(window_origin "$main")
  import -window root -depth 8 ppm:- 2>/dev/null | "$road_python" -c '
import sys
data = sys.stdin.buffer.read()
magic, size, maxval, pixels = data.split(b"\n", 3)
width, height = map(int, size.split())
ox, oy = int(sys.argv[1]), int(sys.argv[2])
def at(x, y):
    i = (y * width + x) * 3
    return tuple(pixels[i:i + 3])
mid = ox + 400
top = next((y for y in range(oy, min(oy + 300, height - 1))
            if at(mid, y - 1) == (204, 204, 204) and at(mid, y) == (255, 255, 255) and at(mid, y + 1) == (0, 0, 0)), None)
if top is None:
    print("nobar 0")
    sys.exit()
inside = top + 3  # the bar itself, 21 rows high in the dialog font, its white outline below them
caption = sum(at(x, y) == (255, 255, 255) for y in range(inside, inside + 16) for x in range(ox + 20, ox + 780))
# The figures stand in one row, 48 to 69 pixels below the form top, above the separator at 75.
figures = sum(r < 80 and g > 200 and b > 200 for y in range(inside + 24, inside + 52)
              for x in range(ox, ox + 800) for r, g, b in [at(x, y)])
print(caption, figures)
' ${origin}
}
# Waits up to 15 s until lit prints something matching $1 (an extended regular expression).
wait_lit() {
  local now end
  end=$(road_end 15)
  while [ "$SECONDS" -lt "$end" ]; do
    now=$(lit)
    [[ $now =~ $1 ]] && return 0
    sleep 0.2
  done
  fail "$2 (caption and figure pixels: $now)"
}

# The first of the five figures holds the focus; five tabs reach the tape list, whose focus
# stands on its first row, so two Downs select the third tape.
press "$main" Tab Tab Tab Tab Tab Down Down
wait_lit '^[1-9][0-9]+ [1-9][0-9]*$' "the selected tape's caption and figures did not show"
choose "$main" corvane alt+e v r
wait_lit '^0 0$' "after the deletion the bar or the figures still show the tape"
no_warnings
exit 0
