#!/usr/bin/env bash
# Runs the desktop theme's X tests (PROGRAM, a Qt test) on an X display of
# their own, with Qt's xcb platform: they need a real X server, on which
# they play the desktop's settings manager themselves.
#
#   desktop_theme_x_test.sh PROGRAM
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"
CLEANUP_COMMANDS+=(stop_virtual_display)
start_virtual_display || fail "no X display"
QT_QPA_PLATFORM=xcb "$1"
