# Shared by the tests that drive a desktop program from outside, as a user
# would: the Linux program on an X display of the test's own (Xvfb, Qt's
# xcb platform) or the Windows program under Wine, on the display and Wine
# prefix the test command prepared.
#
# What the library sets for the test is in capitals, as xdotool's X, Y,
# WIDTH and HEIGHT are: PROGRAM_PID, WINDOW. The library owns the EXIT
# trap: on exit it ends the program, then runs CLEANUP_COMMANDS in the
# order given, then removes CLEANUP_FILES, and exits with the test's status.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/desktop.sh"
source "$(dirname "${BASH_SOURCE[0]}")/control_places.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

PROGRAM_PID="" WINDOW=""
CLEANUP_COMMANDS=() CLEANUP_FILES=()
# Seconds to let the program act on a click before the next step: Wine's
# window needs them; the Qt tests wait for what they check instead.
CLICK_SETTLE=0

# Ends the program started, if any: before its display goes.
stop_program() {
  if [ -n "$PROGRAM_PID" ]; then
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=""
  fi
}

clean_up() {
  local status=$? command file
  stop_program
  for command in "${CLEANUP_COMMANDS[@]}"; do "$command"; done
  for file in "${CLEANUP_FILES[@]}"; do rm -f "$file"; done
  exit "$status"
}
trap clean_up EXIT

# Sets WINDOW once the program's window is on the screen, within SECONDS.
wait_for_window() {
  WINDOW=$(timeout "$1" xdotool search --sync --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' | head -n 1) ||
    true
  [ -n "$WINDOW" ] || fail "the window did not appear"
}

# Sets X, Y, WIDTH and HEIGHT from the window: with no window manager there
# is no title bar, and the client area is the window itself.
read_geometry() { eval "$(xdotool getwindowgeometry --shell "$WINDOW")"; }

# Starts the Linux PROGRAM with Qt's xcb platform, after the arguments for
# env that follow it (settings to add, -u NAME to leave out), and sets
# PROGRAM_PID and, once it is on the screen, WINDOW.
start_qt_program() {
  local program=$1
  shift
  env "$@" QT_QPA_PLATFORM=xcb "$program" &
  PROGRAM_PID=$!
  wait_for_window 20
}

# Starts the Windows PROGRAM under Wine and sets PROGRAM_PID, WINDOW, and
# X, Y, WIDTH and HEIGHT. The client area must be 465 x 278, or as large as
# the second and third arguments say (at another resolution).
start_windows_program() {
  local want_width=${2:-465} want_height=${3:-278}
  [ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run these tests through scripts/test"
  CLICK_SETTLE=0.3
  wine "$1" >/dev/null 2>&1 &
  PROGRAM_PID=$!
  wait_for_window 30
  read_geometry
  [ "$WIDTH" = "$want_width" ] && [ "$HEIGHT" = "$want_height" ] ||
    fail "client area is ${WIDTH}x${HEIGHT}, not ${want_width}x${want_height}"
  sleep 1  # let it paint
}

# Clicks at client pixels X Y (after read_geometry), with BUTTON (1 if none).
click() {
  xdotool mousemove $((X + $1)) $((Y + $2)) click "${3:-1}"
  [ "$CLICK_SETTLE" = 0 ] || sleep "$CLICK_SETTLE"
}
# Clicks control NAME where the window's description places it: at its
# centre, or DX pixels from its left (negative: its right) edge.
click_control() {
  ensure_control_places
  click $(control_point "$@")
}
name_box() { click_control Text1; }
chooser() { click_control Combo1; }
add() { click_control Command1; }
copy_name() { click_control Command2; }

# The pixel of screenshot FILE at client pixels X Y, as "r,g,b".
pixel_at() {
  convert "$1" -format "%[fx:int(255*p{$((X + $2)),$((Y + $3))}.r)],%[fx:int(255*p{$((X + $2)),$((Y + $3))}.g)],%[fx:int(255*p{$((X + $2)),$((Y + $3))}.b)]" info:
}

# Standard input as hexadecimal bytes on one line, every byte shown.
bytes() { od -An -tx1 -v | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# Another program owns the selection (clipboard or primary) with these
# bytes until someone else takes it.
offer() {  # selection, PRINTF_FORMAT
  printf "$2" | xclip -selection "$1" -i
  local want
  want=$(printf "$2" | bytes)
  for _ in $(seq 1 40); do
    [ "$(xclip -selection "$1" -o 2>/dev/null | bytes)" = "$want" ] && return 0
    sleep 0.05
  done
  fail "xclip did not take the $1 selection"
}
