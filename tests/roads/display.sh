#!/usr/bin/env bash
# A display and a window manager of a test's own. Sourced by roads.sh and by the window tests that
# keep a scratch folder and exit trap of their own; it makes no folder and sets no trap: the
# caller ends $display_wm and $display_xvfb at exit (display_stop). Each function that fails
# prints what did not come up and returns 1.
display_xvfb=''
display_wm=''

# Starts Xvfb, 1280 × 1024, on a free display, which it names in the file $1; waits up to 30 s for
# that, exports DISPLAY and starts a window manager on it (display_start_wm).
display_start() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1" >/dev/null 2>&1 &
  display_xvfb=$!
  local end=$((SECONDS + 30))
  while [ ! -s "$1" ] && [ "$SECONDS" -lt "$end" ]; do sleep 0.1; done
  [ -s "$1" ] || { echo "no display"; return 1; }
  DISPLAY=:$(cat "$1")
  export DISPLAY
  display_start_wm
}

# Starts openbox on $DISPLAY and waits until it runs (display_wait_wm).
display_start_wm() {
  openbox >/dev/null 2>&1 &
  display_wm=$!
  display_wait_wm
}

# Waits up to 30 s until a window manager runs on the display: it names its check window on the
# root window. On a busy machine openbox can take seconds to come up; one that ended before it
# did is started again. The wait is by the clock, so a slow xprop does not stretch it.
display_wait_wm() {
  local w end=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$end" ]; do
    w=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$w" ] && xprop -id "$w" _NET_WM_NAME >/dev/null 2>&1 && return 0
    if [ -n "$display_wm" ] && ! kill -0 "$display_wm" 2>/dev/null; then
      openbox >/dev/null 2>&1 &
      display_wm=$!
    fi
    sleep 0.1
  done
  echo "no window manager"
  return 1
}

# Ends the window manager and the display started here.
display_stop() {
  [ -n "$display_wm" ] && kill "$display_wm" 2>/dev/null
  [ -n "$display_xvfb" ] && kill "$display_xvfb" 2>/dev/null
  return 0
}
