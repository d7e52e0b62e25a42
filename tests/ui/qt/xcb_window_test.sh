#!/usr/bin/env bash
# The real program on an X display of its own (Xvfb, Qt's xcb platform),
# driven by xdotool as a user would: type a name, pick colours by the arrow
# keys and by typing a label, press Add and Copy Name, and read the X
# clipboard from outside with xclip, code characters included. Enter and
# Escape must click nothing; typing stops at 15 characters.
#
#   xcb_window_test.sh PROGRAM
set -euo pipefail
program=$1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/desktop.sh"

program_pid=""
stop_all() {
  # The program first, while its display still stands.
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  stop_virtual_display
}
trap stop_all EXIT
# Its own display, apart from the ones the Windows tests use.
start_virtual_display 150 || fail "no X display"

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' | head -n 1) ||
  fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 465 ] && [ "$HEIGHT" = 278 ] || fail "window is ${WIDTH}x${HEIGHT}, not 465x278"

# With no window manager there is no title bar: the client area starts at
# the window's position. Points inside the controls, in client pixels:
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
name_box() { click 100 33; }
chooser() { click 60 75; }
add() { click 172 74; }
copy_name() { click 264 58; }

bytes() { od -An -tx1 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
clipboard_bytes() { xclip -selection clipboard -o 2>/dev/null | bytes; }
expect_clipboard() {  # PRINTF_FORMAT: what the clipboard must hold
  local want got
  want=$(printf "$1" | bytes)
  for _ in $(seq 1 40); do
    got=$(clipboard_bytes)
    [ "$got" = "$want" ] && return 0
    sleep 0.05
  done
  fail "clipboard holds [$got], expected [$want]"
}

name_box
xdotool type --delay 20 "Bob"
chooser
xdotool key Down  # from "01. Bright White" to "02. Bright Red"
add
add
chooser
xdotool key ctrl+a
xdotool type --delay 20 "30. Orange"
add
copy_name
expect_clipboard 'Bob\x02\x02\x1f'

# Change the name, then press Enter and Escape in the name box and on the
# Copy Name button reached by Tab: the clipboard keeps the copied name.
name_box
xdotool key End
xdotool type --delay 20 "X"
xdotool key Return Escape KP_Enter
xdotool key Tab Tab Tab  # chooser, Add, Copy Name
xdotool key Return Escape KP_Enter
sleep 0.5
expect_clipboard 'Bob\x02\x02\x1f'

# Typing stops at 15 characters.
name_box
xdotool key End
xdotool type --delay 20 "abcdefghijklmnop"
copy_name
expect_clipboard 'Bob\x02\x02\x1fXabcdefgh'

kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
echo "PASS"
