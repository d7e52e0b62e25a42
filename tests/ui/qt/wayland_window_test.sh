#!/usr/bin/env bash
# The real program on a headless sway, a compositor that draws windows'
# frames, with XWayland there too: the program opens natively on Wayland
# (the platform choice), 465x278, floating and fixed when sway is asked to
# resize it, under sway's title bar with the window's title. It looks as
# on X: pixel for pixel what the same program draws on sway's XWayland,
# but for the name box's focus ring. The user's path, typed with wtype,
# puts the name's bytes on the Wayland clipboard (wl-paste). Closing it
# from the compositor ends it, natively and on XWayland.
#
#   wayland_window_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/wayland_lib.sh"
CLEANUP_COMMANDS+=(stop_wayland)
trap 'exit 143' TERM
start_wayland "xwayland force"
x11=$(x_display)
title='Kestrune [~] Color Name Maker'

# No QT_QPA_PLATFORM: the program chooses. In a sanitizer build its leak
# check at exit is off: Qt 6.4's Wayland plugin leaves its Wayland objects
# and the clipboard's last offer, and Mesa's software driver (loaded for
# Qt's EGL and unloaded by then) 128 bytes, none of it the program's.
start_wayland_program "$program" DISPLAY="$x11" LSAN_OPTIONS=detect_leaks=0
# sway floats a fixed window and gives it its title bar a moment after
# it first shows it.
for _ in $(seq 1 40); do
  [ "$FLOATING" = true ] && [ "$TITLE_HEIGHT" -gt 0 ] && [ -n "$TITLE" ] && break
  sleep 0.05
  read_window
done
[ "$SHELL" = xdg_shell ] || fail "on a compositor that frames windows the window went to $SHELL, not Wayland"
[ "${WIDTH}x$HEIGHT" = 465x278 ] || fail "the window is ${WIDTH}x$HEIGHT, not 465x278"
[ "$FLOATING" = true ] || fail "sway tiles the window: it does not know it as fixed"
[ "$TITLE" = "$title" ] || fail "the window's title is [$TITLE]"
[ "$TITLE_HEIGHT" -gt 0 ] || fail "sway draws no title bar over the window"

# The window's grey, and a picture of it for later.
got=$(wayland_pixel_becomes 460 275 224,224,224) || fail "the window's background is $got"
wayland_screenshot "$wayland_work/native-screen.png"
native_x=$X native_y=$Y

# What the window itself draws stays 465x278 when sway is asked for more.
on_wayland swaymsg "[app_id=$WAYLAND_APP_ID] resize set 700 500" >/dev/null
sleep 0.3
read_window
[ "$SURFACE" = 465x278 ] || fail "asked to resize, the window drew itself $SURFACE"

# The user's path: the name box has the focus; the first key of a new
# keyboard can be lost, so a Shift comes first.
on_wayland wtype -s 60 -M shift -m shift Bob -k Tab -k Down -k Tab -k space \
  -M shift -k Tab -m shift -M ctrl a -m ctrl "30. Orange" -k Tab -k space -k Tab -k space
want=$(printf 'Bob\x02\x1f' | bytes)
for _ in $(seq 1 40); do
  got=$(on_wayland wl-paste -n 2>/dev/null | bytes) || true
  [ "$got" = "$want" ] && break
  sleep 0.05
done
[ "$got" = "$want" ] || fail "the clipboard holds [$got], expected [$want]"

# Closed from the compositor, as a title bar's close button does (on X,
# through the window manager's WM_DELETE_WINDOW).
close_window() {  # sway's criteria for the window
  on_wayland swaymsg "$1 kill" >/dev/null
  expect_ended_well "closing the window $1"
}
close_window "[app_id=$WAYLAND_APP_ID]"

# The same program on sway's XWayland, for the picture on X.
start_wayland_program "$program" DISPLAY="$x11" QT_QPA_PLATFORM=xcb
[ "$SHELL" = xwayland ] || fail "QT_QPA_PLATFORM=xcb was not kept: the window is on $SHELL"
sleep 0.5
wayland_screenshot "$wayland_work/x-screen.png"
crop() {  # screen, x, y, picture
  /usr/bin/python3 -c 'import sys; from PIL import Image
x, y = int(sys.argv[2]), int(sys.argv[3])
Image.open(sys.argv[1]).crop((x, y, x + 465, y + 278)).save(sys.argv[4])' "$@"
}
crop "$wayland_work/native-screen.png" "$native_x" "$native_y" "$wayland_work/native.png"
read_window
crop "$wayland_work/x-screen.png" "$X" "$Y" "$wayland_work/x.png"
# The name box with its focus ring (client pixels).
/usr/bin/python3 "$here/same_picture.py" "$wayland_work/native.png" "$wayland_work/x.png" 14,21,310,24 ||
  fail "the window on Wayland does not look as on X"
close_window "[class=$WAYLAND_APP_ID]"
echo PASS
