#!/usr/bin/env bash
# A user at the X desktop: types a name, picks colours from the chooser,
# clicks Add and Copy Name; then another X program reads the clipboard.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"
start_windows_program "$1"

name_box
xdotool type --delay 50 "Bob"
click_control Combo1 -8          # the chooser's arrow: its list opens
xdotool key --delay 100 Down Return  # the entry below "01. Bright White"
add
add  # again
chooser  # its text
xdotool key ctrl+a
xdotool type --delay 50 "30. Orange"
add
copy_name
sleep 0.5

got=$(timeout 10 xclip -selection clipboard -o | bytes)
expected="42 6f 62 02 02 1f"      # "Bob", Bright Red twice, Orange
[ "$got" = "$expected" ] || fail "clipboard holds '$got', expected '$expected'"
echo "clipboard: $got"

# Text that another X program put on the clipboard, pasted into the name box
# over what it held: one line without TABs, in whole characters within the
# limit, the colour codes kept; Copy Name then gives back what the box holds.
paste_and_copy() {
  local holder
  printf "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  holder=$!
  sleep 0.3
  name_box
  xdotool key ctrl+a ctrl+v
  sleep 0.3
  copy_name
  sleep 0.5
  kill "$holder" 2>/dev/null || true
  wait "$holder" 2>/dev/null || true
  timeout 10 xclip -selection clipboard -o | bytes
}
while IFS='|' read -r text expected; do
  got=$(paste_and_copy "$text")
  [ "$got" = "$expected" ] || fail "'$text' pasted gives '$got', expected '$expected'"
  echo "pasted '$text': $got"
done <<'CASES'
x\ry\tz|78
a\tb\r\nsecond|61 62
Bob\002\037|42 6f 62 02 1f
abcdefghijklmnopqrst|61 62 63 64 65 66 67 68 69 6a 6b 6c 6d 6e 6f
CASES
