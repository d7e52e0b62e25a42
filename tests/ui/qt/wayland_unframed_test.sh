#!/usr/bin/env bash
# The real program under a headless weston, a compositor that, like
# GNOME's, draws no frames around Wayland windows (Qt 6.4 would draw its
# own, with a maximise button) but frames X windows itself. With XWayland
# there, the program goes to it: an X window of 465x278 that cannot be
# resized, titled, offering no maximise and taking the window manager's
# close. Without XWayland, or with a DISPLAY that names no display, it
# opens natively instead of failing to start.
#
#   wayland_unframed_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/wayland_lib.sh"

CLEANUP_COMMANDS+=(stop_wayland)
trap 'exit 143' TERM
start_weston --xwayland
x11=$XWAYLAND_DISPLAY

program=$(for_wayland_user "$program")

# Runs an X client as the compositor's user (XWayland lets only it in).
on_x() { on_wayland DISPLAY="$x11" "$@"; }

# How many pixels of the screen have the window's grey: the window is on it.
window_grey_pixels() {
  weston_screenshot "$wayland_work/screen.png"
  /usr/bin/python3 -c 'import sys; from PIL import Image
colours = Image.open(sys.argv[1]).convert("RGB").getcolors(1 << 24)
print(sum(n for n, colour in colours if colour == (224, 224, 224)))' "$wayland_work/screen.png"
}
expect_window_shown() {  # what
  local pixels=0
  for _ in $(seq 1 40); do
    pixels=$(window_grey_pixels)
    [ "$pixels" -gt 40000 ] && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$1: the program ended: $(cat "$wayland_work/program.log")"
    sleep 0.1
  done
  fail "$1: the window is not on the screen ($pixels pixels of its grey)"
}

# Both displays, no QT_QPA_PLATFORM: the program chooses XWayland.
wayland_client_command DISPLAY="$x11"
"${ON_WAYLAND[@]}" "$program" >"$wayland_work/program.log" 2>&1 &
PROGRAM_PID=$!
WINDOW=$(on_x timeout 20 xdotool search --sync --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' | head -n 1) ||
  fail "no X window: the program did not go to XWayland ($(cat "$wayland_work/program.log"))"
hints=$(on_x xprop -id "$WINDOW" WM_NORMAL_HINTS _MOTIF_WM_HINTS WM_PROTOCOLS)
grep -q 'program specified minimum size: 465 by 278' <<<"$hints" &&
  grep -q 'program specified maximum size: 465 by 278' <<<"$hints" || fail "the X window is not fixed at 465x278: $hints"
# Motif hints: flags, functions, decorations. Maximise is 0x10 among the
# functions and 0x40 among the decorations; close 0x20 among the functions.
motif=$(grep -o '_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = .*' <<<"$hints" | cut -d= -f2 | tr -d ' ') ||
  fail "the X window has no Motif hints: the window manager may offer maximise"
IFS=, read -r flags functions decorations _ <<<"$motif"
((flags & 3)) && ! ((functions & 0x10)) && ! ((decorations & 0x40)) && ((functions & 0x20)) ||
  fail "the window manager is offered maximise, or not close: _MOTIF_WM_HINTS = $motif"
grep -q 'WM_DELETE_WINDOW' <<<"$hints" || fail "the X window does not take the window manager's close"
expect_window_shown "on XWayland"
weston_screenshot "$wayland_work/xwayland.png"
stop_program

# No XWayland, then a DISPLAY that names none: natively on Wayland, with
# its own title bar (qt.wayland_title_bar), rather than not at all.
for display in none :9999; do
  if [ "$display" = none ]; then wayland_client_command; else wayland_client_command DISPLAY="$display"; fi
  "${ON_WAYLAND[@]}" "$program" >"$wayland_work/program.log" 2>&1 &
  PROGRAM_PID=$!
  expect_window_shown "with DISPLAY $display"
  stop_program
done
echo PASS
