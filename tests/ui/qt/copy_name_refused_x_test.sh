#!/usr/bin/env bash
# Copy Name when another X client takes the real clipboard from the program
# in the middle of its Copy (tests/ui/qt/clipboard_refuser.cpp): the X
# server ignores the program's take, the program sees that the clipboard
# does not hold the name, and says so in a report box over its window; the
# name stays in the box, and a Copy Name once the other client is gone
# copies it.
#
#   copy_name_refused_x_test.sh PROGRAM REFUSER
set -euo pipefail
program=$1 refuser=$2

source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"

refuser_pid=""
stop_all() {
  if [ -n "$refuser_pid" ]; then
    kill "$refuser_pid" 2>/dev/null || true
    wait "$refuser_pid" 2>/dev/null || true
  fi
  if [ -n "$PROGRAM_PID" ]; then kill -CONT "$PROGRAM_PID" 2>/dev/null || true; fi
  stop_program
  stop_virtual_display
}
CLEANUP_COMMANDS+=(stop_all)
start_virtual_display || fail "no X display"

start_qt_program "$program" -u GTK_THEME -u XDG_CURRENT_DESKTOP
read_geometry
name_box
xdotool type --delay 20 "Hero"

coproc REFUSER { exec "$refuser"; }
refuser_pid=$REFUSER_PID
tell() {  # what to tell the refuser, what it answers when done
  local answer=""
  echo "$1" >&"${REFUSER[1]}"
  read -r -t 10 answer <&"${REFUSER[0]}" || true
  [ "$answer" = "$2" ] || fail "the other client did not answer \"$2\" to \"$1\""
}
read -r -t 10 ready <&"${REFUSER[0]}" && [ "$ready" = ready ] || fail "the other client did not start"

# The click on Copy Name waits, with the program stopped; the server then
# holds every client but the other one, and the program, let go, stops at
# its first request to the server while handling the click. The other
# client takes the clipboard then, later than the click.
kill -STOP "$PROGRAM_PID"
copy_name
tell grab grabbed
kill -CONT "$PROGRAM_PID"
sleep 0.5
tell take taken

# A report box: a second window of the program's title.
titled() { xdotool search --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' | wc -l; }
for _ in $(seq 1 40); do
  [ "$(titled)" = 2 ] && break
  sleep 0.05
done
[ "$(titled)" = 2 ] || fail "Copy Name with the clipboard taken by another client: no report"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
xdotool key Return
for _ in $(seq 1 40); do
  [ "$(titled)" = 1 ] && break
  sleep 0.05
done
[ "$(titled)" = 1 ] || fail "the report did not close"

# The other client gone, the name is still there to copy.
kill "$refuser_pid"
wait "$refuser_pid" 2>/dev/null || true
refuser_pid=""
copy_name
got=""
for _ in $(seq 1 40); do
  got=$(xclip -selection clipboard -o 2>/dev/null || true)
  [ "$got" = Hero ] && exit 0
  sleep 0.05
done
fail "after the report, Copy Name copied [$got], not the name kept"
