#!/usr/bin/env bash
# The page in Firefox ESR with a real screen reader: Orca 43 listens while
# xdotool works the page with keys only, and each step is checked against
# what Orca says: what Add and Copy Name did (the page's live region), the
# name with its colours' labels when the focus comes to it, the failure box
# when the clipboard is refused, and Tab out of the page.
#
#   orca_test.sh PAGE.html NODE_MODULES (where puppeteer-core is)
set -euo pipefail
page=$1 node_modules=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ -z "${KESTRUNE_PRIVATE_BUS:-}" ]; then
  KESTRUNE_PRIVATE_BUS=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
source "$here/../orca_lib.sh"
trap stop_orca EXIT
start_orca

# Firefox, through a small driver that takes commands on a pipe.
mkfifo "$orca_home/commands"
exec 7<>"$orca_home/commands"
NODE_PATH=$node_modules node "$here/orca_firefox.js" "$page" <&7 >"$orca_home/driver.out" 2>"$orca_home/driver.err" &
orca_pids+=($!)
for _ in $(seq 1 150); do
  grep -q '^ready$' "$orca_home/driver.out" && break
  sleep 0.1
done
grep -q '^ready$' "$orca_home/driver.out" || { cat "$orca_home/driver.err" >&2; fail "Firefox did not open the page"; }
command() {  # COMMAND: waits for the driver's answer
  local answers
  answers=$(grep -c '^ok$' "$orca_home/driver.out" || true)
  echo "$1" >&7
  for _ in $(seq 1 50); do
    [ "$(grep -c '^ok$' "$orca_home/driver.out" || true)" -gt "$answers" ] && return 0
    sleep 0.1
  done
  fail "the driver did not answer $1"
}

step() {  # KEYS...: marks, then presses the keys one after another
  mark
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.2
  done
}

# From the address bar into the page (F6), then Tab to its first control.
expect_said "Finished loading Kestrune [~] Color Name Maker." "the page loads"
step F6 Tab
expect_said "Your name entry." "the focus in the name box"
xdotool type --delay 40 Bob
step Tab Down Tab space
expect_said "Added 02. Bright Red: 4 of 15 units used." "Add"
step Tab space
expect_said "Name copied." "Copy Name"
# Shift+Tab back to the name box.
step shift+Tab shift+Tab shift+Tab
expect_said "Bob, then 02. Bright Red" "the focus back on the name box"
step Tab Down Down Down Down Down Down Down Tab space
expect_said "Nothing added: 09. Grey has no code." "Add with 09. Grey"
# Shift+Tab from the name box leaves the page: to the browser's own controls.
step shift+Tab shift+Tab shift+Tab
expect_said "Navigation tool bar" "Shift+Tab out of the page"
step Tab
expect_said "Your name entry" "Tab back into the page"
# Typing stops at 15 units: Bob, the code and eleven letters fill it.
step End
xdotool type --delay 40 abcdefghijk
step x
expect_said "The name is full: 15 of 15 units used." "a letter typed past the limit"
# The failure box, when the browser refuses the clipboard: heard as it opens.
command refuse-clipboard
step Tab Tab Tab space
expect_said "Kestrune [~] Color Name Maker dialog Could not put the name on the clipboard." "the failure box"
expect_said "The name in the box is kept as it was; please try again." "the failure box's message"
expect_said "OK push button" "the failure box's button"
step space
expect_said "Copy Name push button" "the focus back on Copy Name"
# Tab from Copy Name leaves the page, too.
step Tab
sleep 0.5
if said_since_mark | grep -qF "Your name entry"; then fail "Tab from Copy Name went round to the name box"; fi
command quit
