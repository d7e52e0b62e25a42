#!/usr/bin/env bash
# The real Linux program with a real screen reader: Orca 43 listens while
# xdotool works the window with keys only, and each step is checked against
# what Orca says: the chooser named in "where am I", the name with its
# colours' labels on focus, in "where am I" and in reading the line, what Add
# and Copy Name did, and the name full at the limit, on every road that
# stops there: a key, Ctrl+V, the context menu's Paste and the middle button.
#
#   orca_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ -z "${KESTRUNE_PRIVATE_BUS:-}" ]; then
  KESTRUNE_PRIVATE_BUS=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
source "$here/../orca_lib.sh"
trap stop_orca EXIT
start_orca

mark
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
orca_pids+=($!)
timeout 20 xdotool search --sync --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' >/dev/null ||
  fail "the window did not appear"
expect_said "Your name text." "the window opens"

step() {  # KEYS...: marks, then presses the keys one after another
  mark
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.15
  done
}

xdotool type --delay 40 Bob
# The chooser's next row is 02. Bright Red.
step Tab Down
expect_said "02. Bright Red" "the chooser moved to 02. Bright Red"
# The focus is now on the chooser's text field, which is named "Color" too.
step KP_Enter
expect_said "Color editable combo box." "where am I in the chooser"
step Tab space
expect_said "Added 02. Bright Red: 4 of 15 units used." "Add"
step Tab space
expect_said "Name copied." "Copy Name"
step Tab
expect_said "Bob, then 02. Bright Red" "the focus back on the name box"
# Orca's "where am I" (the keypad's Enter, in its desktop layout).
step KP_Enter
expect_said "Bob, then 02. Bright Red" "where am I in the name box"
# Orca's reading of the current line (the keypad's 8, KP_Up, in its desktop
# layout; Orca+I in the laptop one) says each code by its label, where it
# stands, and the letters typed after it.
step KP_Up
expect_said "Bob 02. Bright Red" "reading the line in the name box"
step End A l KP_Up
expect_said "Bob 02. Bright Red Al" "reading the line with letters after the code"
step BackSpace BackSpace
# 09. Grey, seven rows down, has no code.
step Tab Down Down Down Down Down Down Down Tab space
expect_said "Nothing added: 09. Grey has no code." "Add with 09. Grey"
# Typing stops at 15 units: Bob, the code and eleven letters fill it.
step Tab Tab End
xdotool type --delay 40 abcdefghijk
step x
expect_said "The name is full: 15 of 15 units used." "a letter typed past the limit"
# The name, 15 units, on the clipboard and as the X selection, pasted back
# into the full box by each road.
step ctrl+a ctrl+c End
step ctrl+v
expect_said "The name is full: 15 of 15 units used." "Ctrl+V at the limit"
# The keyboard's menu key opens the box's context menu; P is its Paste.
step Menu p
expect_said "The name is full: 15 of 15 units used." "the context menu's Paste at the limit"
step ctrl+a
# The name box's middle, 100 by 33 of the window's own pixels, which the
# window manager's frame moves (xdotool's geometry counts the frame twice).
window=$(xdotool search --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' | head -n 1)
origin=($(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left [XY]: *//p'))
mark
xdotool mousemove $((origin[0] + 100)) $((origin[1] + 33)) click 2
expect_said "The name is full: 15 of 15 units used." "the middle button at the limit"
