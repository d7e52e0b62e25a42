#!/usr/bin/env bash
# The real program under a headless weston with no X display at all: a
# compositor that leaves frames to the program, as GNOME's does with
# XWayland off. The program opens natively with Qt's frame off and a title
# bar of its own: on the screen, the client area as it is on X, pixel for
# pixel but for the name box's focus ring, and above it a bar with the
# title and one button, close, and no maximise. A failure's box has that
# bar too: the clipboard refused (weston headless gives the program no
# seat), the box shows its title and close, and close answers it, the name
# kept (report_box_atspi.py). Closed with the window's button, pressed as
# an assistive tool presses it (weston headless takes no input from
# outside), the program ends with status 0. Then under a weston that
# runs in a window on an X display, which takes the pointer from there:
# dragging the bar moves the window by as much, and a click on close ends
# the program with status 0.
#
#   wayland_title_bar_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wayland_lib.sh"

pictures=$(mktemp -d -p "${TMPDIR:-/tmp}" kestrune-title-bar.XXXXXX)
stop_all() {
  stop_wayland
  stop_virtual_display
  rm -rf "$pictures"
}
CLEANUP_COMMANDS+=(stop_all)
trap 'exit 143' TERM
# The name box with its focus ring, in client pixels.
focus_ring=14,21,310,24

# Finds the window's own title bar on the screenshot SCREEN (own_title_bar.py)
# and sets BAR_X, BAR_Y, BAR_WIDTH, BAR_HEIGHT; returns 2 while the window
# is not on it, and fails for a bar that is not right.
find_bar() {  # screen
  local found=0 bar
  bar=$(PYTHONPATH="$here/.." /usr/bin/python3 "$here/own_title_bar.py" "$1" "$pictures/x.png" "$focus_ring" \
    2>"$pictures/bar.log") || found=$?
  [ "$found" = 2 ] && return 2
  [ "$found" = 0 ] || fail "$(cat "$pictures/bar.log")"
  read -r BAR_X BAR_Y BAR_WIDTH BAR_HEIGHT <<<"$bar"
}
# Takes screenshots with the command given until the window is on one.
wait_for_bar() {  # screenshot command...
  local found
  for _ in $(seq 1 40); do
    "$@" "$pictures/screen.png"
    found=0
    find_bar "$pictures/screen.png" || found=$?
    [ "$found" = 0 ] && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended: $(cat "$wayland_work/program.log")"
    sleep 0.1
  done
  fail "$(cat "$pictures/bar.log")"
}
x_screenshot() { import -window root "$1"; }

# The client area as the program draws it on X: on an X display of the
# test's own, where no window manager frames it.
start_virtual_display || fail "no X display"
start_qt_program "$program" -u WAYLAND_DISPLAY
read_geometry
import -window root -crop "465x278+$X+$Y" +repage "$pictures/x.png"
stop_program

start_weston

# A session bus with the accessibility bus on it, for the assistive tool.
# In a sanitizer build the program's leak check at exit is off: Qt 6.4's
# Wayland plugin leaves its Wayland objects (as in qt.wayland_window).
start_session_bus org.a11y.Bus
wayland_client_command QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LSAN_OPTIONS=detect_leaks=0
"${ON_WAYLAND[@]}" "$(for_wayland_user "$program")" >"$wayland_work/program.log" 2>&1 &
PROGRAM_PID=$!

wait_for_bar weston_screenshot
echo "the window's own title bar: ${BAR_WIDTH}x$BAR_HEIGHT at ($BAR_X, $BAR_Y)"
[ -z "${KESTRUNE_KEEP_SCREENSHOT:-}" ] || cp "$pictures/screen.png" "$KESTRUNE_KEEP_SCREENSHOT"

# An AT-SPI script of this folder, where the compositor's user can read it
# with the scripts it imports.
atspi_script() {  # name
  local script
  for script in atspi_client.py title_bar_atspi.py "$1"; do
    for_wayland_user "$here/$script" >/dev/null || return
  done
  for_wayland_user "$here/$1"
}

# A failure's box has the title bar too (Qt's frame is off for every
# window): a refused clipboard told, the box answered with its own Close.
PYTHONPATH="" on_wayland timeout 20 /usr/bin/python3 "$(atspi_script report_box_atspi.py)" "$PROGRAM_PID" ||
  fail "the report box, read over AT-SPI"

# Close, pressed through AT-SPI, ends the program as the compositor's close would.
PYTHONPATH="" on_wayland timeout 20 /usr/bin/python3 "$(atspi_script title_bar_atspi.py)" "$PROGRAM_PID" ||
  fail "the title bar, read over AT-SPI"
expect_ended_well "pressing Close over AT-SPI"
stop_wayland

# Under weston in a window on the X display: the pointer, through XTest.
start_weston --on-x
wayland_client_command LSAN_OPTIONS=detect_leaks=0
"${ON_WAYLAND[@]}" "$(for_wayland_user "$program")" >"$wayland_work/program.log" 2>&1 &
PROGRAM_PID=$!
wait_for_bar x_screenshot
# The bar taken in its middle and carried so that the window's corner
# comes to (60, 60), or to (400, 300) if it is near there already.
to_x=60 to_y=60
[ $(((BAR_X - to_x) ** 2 + (BAR_Y - to_y) ** 2)) -gt 1600 ] || to_x=400 to_y=300
grip_x=$((BAR_X + BAR_WIDTH / 2)) grip_y=$((BAR_Y + BAR_HEIGHT / 2))
# weston sees the pointer once it comes into its window.
xdotool mousemove 1010 750 sleep 0.1 mousemove "$grip_x" "$grip_y" sleep 0.2 mousedown 1 sleep 0.1
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove $((grip_x + (to_x - BAR_X) * step / 10)) $((grip_y + (to_y - BAR_Y) * step / 10)) sleep 0.02
done
xdotool mouseup 1 sleep 0.2 mousemove 990 690 sleep 0.2
from_x=$BAR_X from_y=$BAR_Y
wait_for_bar x_screenshot
[ "$BAR_X,$BAR_Y" = "$to_x,$to_y" ] ||
  fail "dragged from ($from_x, $from_y) to ($to_x, $to_y), the window went to ($BAR_X, $BAR_Y)"
xdotool mousemove $((BAR_X + BAR_WIDTH - BAR_HEIGHT / 2)) $((BAR_Y + BAR_HEIGHT / 2)) sleep 0.2 click 1
expect_ended_well "a click on close"
echo PASS
