#!/usr/bin/env bash
# Text that other programs put on the real X clipboard and the X selection,
# pasted into the name box of the real program on a display of its own
# (Xvfb, Qt's xcb platform) with Ctrl+V, Shift+Insert and the middle button,
# and read back from the clipboard after Copy Name: only its first line goes
# in, without TAB, colour codes kept, within the 15 units; Ctrl+Z after a
# clipped paste or a refused keystroke brings back the name before; typing
# after Undo and Redo leaves the name sound and the program alive; and a
# key typing a line end mid-name keeps the name's tail.
#
#   name_box_x_clipboard_test.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"

stop_all() {
  stop_program
  stop_virtual_display
}
CLEANUP_COMMANDS+=(stop_all)
start_virtual_display || fail "no X display"

start_qt_program "$program" -u GTK_THEME -u XDG_CURRENT_DESKTOP
read_geometry

expect_name() {  # what: PRINTF_FORMAT of the name Copy Name must put on the clipboard
  local want got=""
  want=$(printf "$2" | bytes)
  copy_name
  for _ in $(seq 1 40); do
    got=$(xclip -selection clipboard -o 2>/dev/null | bytes)
    [ "$got" = "$want" ] && return 0
    sleep 0.05
  done
  fail "$1: the name is [$got], expected [$want]"
}
empty_name_box() {
  name_box
  xdotool key ctrl+a BackSpace
}

# way|what is offered|the name after it is pasted into an empty box
cases=(
  'ctrl+v|a\tb\r\nsecond|ab'
  'ctrl+v|ab\0cd|ab'
  'ctrl+v|x\ry\tz|x'
  'ctrl+v|\nafter a line break|'
  'ctrl+v|Bo\x02b\x1f|Bo\x02b\x1f'
  'ctrl+v|abcdefghijklmnopqrst|abcdefghijklmno'
  'ctrl+v|abcdefghijklm\xf0\x9f\x98\x80x|abcdefghijklm\xf0\x9f\x98\x80'
  'ctrl+v|abcdefghijklmn\xf0\x9f\x98\x80|abcdefghijklmn'
  'ctrl+v|\xef\xbb\xbfHe\x7fro|Hero'
  'shift+Insert|one\ttwo\nthree|onetwo'
  'middle|a\tb\r\nsecond|ab'
  'middle|ab\0cd|ab'
)
for case in "${cases[@]}"; do
  IFS='|' read -r way offered kept <<<"$case"
  empty_name_box
  if [ "$way" = middle ]; then
    offer primary "$offered"
    click 100 33 2
  else
    offer clipboard "$offered"
    xdotool key "$way"
  fi
  expect_name "$way, [$offered]" "$kept"
done

# Ctrl+Z after a paste clipped to the limit brings back what it replaced.
empty_name_box
xdotool type --delay 20 "Hello"
offer clipboard 'abcdefghijklmnopqrst'
xdotool key ctrl+a ctrl+v
expect_name "clipped paste" 'abcdefghijklmno'
name_box
xdotool key ctrl+z
expect_name "undo after a clipped paste" 'Hello'

# A keystroke refused at the limit leaves the history as it was.
name_box
offer clipboard 'abcdefghijklmno'
xdotool key ctrl+a ctrl+v
xdotool type --delay 20 "x"
expect_name "refused keystroke" 'abcdefghijklmno'
name_box
xdotool key ctrl+z
expect_name "undo after a refused keystroke" 'Hello'

# Qt's line edit leaves its caret past the end of the text after this Redo:
# the key typed next goes at the end, with no report and the program alive.
# offered|the name after paste, x, undo twice, redo, a
for case in 'abc|abca' 'xyz\r\nq|xyza'; do
  IFS='|' read -r offered kept <<<"$case"
  empty_name_box
  offer clipboard "$offered"
  xdotool key ctrl+v
  xdotool type --delay 20 x
  xdotool key ctrl+z ctrl+z ctrl+shift+z
  xdotool type --delay 20 a
  sleep 0.2
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "[$offered], undo, redo, typed: the program ended"
  # A report box would be a second window of the program's title.
  shown=$(xdotool search --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' | wc -l)
  [ "$shown" = 1 ] || fail "[$offered], undo, redo, typed: $shown windows, a failure was reported"
  expect_name "[$offered], undo, redo, typed" "$kept"
done

# A key that types a line end, mid-name: the name's tail stays, and Ctrl+Z
# takes back the typing after it.
for key in U2028 U2029 U0085; do
  empty_name_box
  xdotool type --delay 20 "Hero"
  xdotool key Left Left "$key"
  xdotool type --delay 20 "x"
  expect_name "Hero, Left, Left, $key, x" 'Hexro'
  name_box
  xdotool key ctrl+z
  expect_name "undo after Hero, Left, Left, $key, x" 'Hero'
done

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "PASS"
