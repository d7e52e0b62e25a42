#!/usr/bin/env bash
# The real program under a headless weston with no X display at all: a
# compositor that leaves frames to the program, as GNOME's does with
# XWayland off. The program opens natively with Qt's frame off and a title
# bar of its own: on the screen, the client area as it is on X, pixel for
# pixel but for the name box's focus ring, and above it a bar with the
# title and one button, close, and no maximise. Closed with that button,
# pressed as an assistive tool presses it (weston takes no input from
# outside), the program ends with status 0.
#
#   wayland_title_bar_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wayland_lib.sh"

stop_all() {
  stop_wayland
  stop_virtual_display
}
CLEANUP_COMMANDS+=(stop_all)
trap 'exit 143' TERM
start_weston
# The name box with its focus ring, in client pixels.
focus_ring=14,21,310,24

# The client area as the program draws it on X: on an X display of the
# test's own, where no window manager frames it.
start_virtual_display || fail "no X display"
start_qt_program "$program" -u WAYLAND_DISPLAY
read_geometry
import -window root -crop "465x278+$X+$Y" +repage "$wayland_work/x.png"
stop_program
stop_virtual_display

# A session bus with the accessibility bus on it, for the assistive tool.
# In a sanitizer build the program's leak check at exit is off: Qt 6.4's
# Wayland plugin leaves its Wayland objects (as in qt.wayland_window).
start_session_bus org.a11y.Bus
wayland_client_command QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LSAN_OPTIONS=detect_leaks=0
"${ON_WAYLAND[@]}" "$(for_wayland_user "$program")" >"$wayland_work/program.log" 2>&1 &
PROGRAM_PID=$!

found=2
for _ in $(seq 1 40); do
  weston_screenshot "$wayland_work/screen.png"
  found=0
  bar=$(PYTHONPATH="$here/.." /usr/bin/python3 "$here/own_title_bar.py" "$wayland_work/screen.png" \
    "$wayland_work/x.png" "$focus_ring" 2>"$wayland_work/bar.log") || found=$?
  [ "$found" = 2 ] || break
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended: $(cat "$wayland_work/program.log")"
  sleep 0.1
done
[ "$found" = 0 ] || fail "$(cat "$wayland_work/bar.log")"
echo "the window's own title bar (x y width height): $bar"
[ -z "${KESTRUNE_KEEP_SCREENSHOT:-}" ] || cp "$wayland_work/screen.png" "$KESTRUNE_KEEP_SCREENSHOT"

# Close, pressed through AT-SPI, ends the program as the compositor's close would.
PYTHONPATH="" on_wayland timeout 20 /usr/bin/python3 "$here/title_bar_atspi.py" "$PROGRAM_PID" ||
  fail "the title bar, read over AT-SPI"
for _ in $(seq 1 100); do
  kill -0 "$PROGRAM_PID" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$PROGRAM_PID" 2>/dev/null && fail "pressing Close did not end the program"
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=""
[ "$status" = 0 ] || fail "closed, the program ended with status $status: $(tail -n 30 "$wayland_work/program.log")"
echo PASS
