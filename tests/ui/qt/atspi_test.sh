#!/usr/bin/env bash
# The real Linux program as a screen reader meets it: on a private D-Bus
# session and an X display of its own, with Qt's accessibility bridge on, an
# AT-SPI client (Debian's pyatspi, for the system's Python) reads the window
# and follows the focus as xdotool presses Tab.
#
#   atspi_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A session bus of our own, so that the accessibility bus it starts is ours
# too and goes with it.
if [ -z "${KESTRUNE_PRIVATE_BUS:-}" ]; then
  KESTRUNE_PRIVATE_BUS=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

source "$here/../../../scripts/lib/desktop.sh"

program_pid=""
stop_all() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  stop_virtual_display
}
trap stop_all EXIT
start_virtual_display || fail "no X display"

# Qt speaks AT-SPI only when asked: no desktop here says a screen reader runs.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' | head -n 1) ||
  fail "the window did not appear"

timeout 60 /usr/bin/python3 "$here/atspi_client.py" "$program_pid" "$window"
