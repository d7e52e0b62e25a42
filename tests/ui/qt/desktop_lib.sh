# Shared by the tests that drive the Linux program on an X display of their
# own (Xvfb, Qt's xcb platform).
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/desktop.sh"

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
