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

# A session bus of our own, so that the accessibility bus it starts is ours
# too and goes with it.
if [ -z "${KESTRUNE_PRIVATE_BUS:-}" ]; then
  KESTRUNE_PRIVATE_BUS=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

source "$here/../desktop_lib.sh"

stop_all() {
  stop_program
  stop_virtual_display
}
CLEANUP_COMMANDS+=(stop_all)
start_virtual_display || fail "no X display"

# Qt speaks AT-SPI only when asked: no desktop here says a screen reader runs.
start_qt_program "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

timeout 60 /usr/bin/python3 "$here/atspi_client.py" "$PROGRAM_PID" "$WINDOW"
