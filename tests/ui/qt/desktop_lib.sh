# Shared by the tests that drive the Linux program on an X display of their
# own (Xvfb, Qt's xcb platform).
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/desktop.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../control_places.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

program_pid="" window=""

# Starts PROGRAM with Qt's xcb platform, after the arguments for env that
# follow it (settings to add, -u NAME to leave out), and sets program_pid
# and, once it is on the screen, window.
start_program() {
  local program=$1
  shift
  env "$@" QT_QPA_PLATFORM=xcb "$program" &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' | head -n 1) ||
    fail "the window did not appear"
}

# Ends the program started, if any: before its display goes.
stop_program() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
}

# The window's controls, clicked as a user would. With no window manager
# there is no title bar: the client area starts at the window's position
# (X, Y, set from xdotool getwindowgeometry --shell), and the points are
# in client pixels, the controls' from the window's description.
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click "${3:-1}"; }  # x y [button]
name_box() {
  ensure_control_places
  click $(control_point Text1)
}
chooser() {
  ensure_control_places
  click $(control_point Combo1)
}
add() {
  ensure_control_places
  click $(control_point Command1)
}
copy_name() {
  ensure_control_places
  click $(control_point Command2)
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
