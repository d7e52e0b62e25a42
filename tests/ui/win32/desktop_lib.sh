# Shared by the tests that drive the Windows program from outside Wine, on
# the display and Wine prefix the test command prepared.

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../control_places.sh"

[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run these tests through scripts/test"

# Starts the program and sets WINDOW, and X and Y: the client area's
# top-left corner on the screen (Wine's window without a window manager
# is the client area itself). The client area must be 465 x 278, or as
# large as the second and third arguments say (at another resolution).
start_program() {
  local want_width=${2:-465} want_height=${3:-278}
  wine "$1" >/dev/null 2>&1 &
  PROGRAM_PID=$!
  trap stop_program EXIT
  WINDOW=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' | head -n 1)
  [ -n "$WINDOW" ] || fail "the window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  [ "$WIDTH" = "$want_width" ] && [ "$HEIGHT" = "$want_height" ] ||
    fail "client area is ${WIDTH}x${HEIGHT}, not ${want_width}x${want_height}"
  sleep 1  # let it paint
}

stop_program() {
  local status=$?
  kill "$PROGRAM_PID" 2>/dev/null || true
  wait "$PROGRAM_PID" 2>/dev/null || true
  for file in "${CLEANUP_FILES[@]}"; do rm -f "$file"; done
  for command in "${CLEANUP_COMMANDS[@]}"; do "$command"; done
  exit "$status"
}
CLEANUP_FILES=() CLEANUP_COMMANDS=()

# Clicks at client coordinates.
click_at() {
  xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1
  sleep 0.3
}
# Clicks control NAME where the window's description places it: at its
# centre, or DX pixels from its left (negative: its right) edge.
click_control() {
  ensure_control_places
  click_at $(control_point "$@")
}

# The screen's pixel at client coordinates, as "r,g,b".
pixel_at() {
  convert "$1" -format "%[fx:int(255*p{$((X + $2)),$((Y + $3))}.r)],%[fx:int(255*p{$((X + $2)),$((Y + $3))}.g)],%[fx:int(255*p{$((X + $2)),$((Y + $3))}.b)]" info:
}
