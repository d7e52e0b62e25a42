#!/usr/bin/env bash
# High contrast on a Wayland session, where there are no X settings: the
# real program on a headless sway takes it from the desktop portal's
# Settings, at start and while it runs, the window's colours following at
# once.
#
#   wayland_portal_test.sh PROGRAM stand-in   a stand-in portal: the setting
#       given at start and changed while running, a malformed answer, no
#       portal on the bus, no bus at all
#   wayland_portal_test.sh PROGRAM real       the real xdg-desktop-portal and
#       its GTK backend, started by the bus on demand, the setting changed
#       with gsettings
set -euo pipefail
program=$1 portal=$2
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/wayland_lib.sh"

stand_in_pid=""
stop_all() {
  stop_program
  if [ -n "$stand_in_pid" ]; then
    exec 7>&- || true
    kill "$stand_in_pid" 2>/dev/null || true
    wait "$stand_in_pid" 2>/dev/null || true
  fi
  stop_wayland
}
CLEANUP_COMMANDS+=(stop_all)
trap 'exit 143' TERM
start_wayland

# The window's background: the described grey, or the high-contrast white.
expect_contrast() {  # what, on|off
  local want="224,224,224" got
  [ "$2" = off ] || want="255,255,255"
  got=$(wayland_pixel_becomes 460 275 "$want") || fail "$1: window background is $got, expected $want"
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$1: the program ended"
}

# The stand-in, answering VALUE, listening for changes on descriptor 7.
start_stand_in() {
  mkfifo "$wayland_work/portal-in"
  [ "$(id -u)" != 0 ] || chown nobody: "$wayland_work/portal-in"
  wayland_client_command
  "${ON_WAYLAND[@]}" /usr/bin/python3 "$(for_wayland_user "$here/stand_in_portal.py")" "$1" <"$wayland_work/portal-in" >"$wayland_work/portal.log" 2>&1 &
  stand_in_pid=$!
  exec 7>"$wayland_work/portal-in"
  for _ in $(seq 1 100); do
    grep -qx ready "$wayland_work/portal.log" && return 0
    kill -0 "$stand_in_pid" 2>/dev/null || break
    sleep 0.05
  done
  fail "the stand-in portal did not start: $(cat "$wayland_work/portal.log")"
}
stop_stand_in() {
  exec 7>&-
  wait "$stand_in_pid" 2>/dev/null || true
  stand_in_pid=""
  rm -f "$wayland_work/portal-in"
}
signal() { echo "$1" >&7; }  # true | false | malformed
warned() { grep -q "high-contrast setting is not a boolean" "$wayland_work/program.log"; }

if [ "$portal" = real ]; then
  # The portal picks its backend by the desktop's name; its GTK backend
  # needs a display (sway's) and reads GNOME's settings through dconf.
  session=(XDG_CURRENT_DESKTOP=GNOME)
  # Not its document portal, which mounts a file system of its own.
  start_session_bus org.freedesktop.portal.Desktop org.freedesktop.impl.portal.desktop.gtk \
    org.freedesktop.impl.portal.PermissionStore ca.desrt.dconf -- "${session[@]}"
  set_high_contrast() { on_wayland "${session[@]}" gsettings set org.gnome.desktop.a11y.interface high-contrast "$1"; }
  # The GTK backend starts watching GNOME's settings only once asked, and
  # misses a change made a moment after: first the portal is started and
  # seen to signal a change, as it does on a desktop that has been up a while.
  on_wayland gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.portal.Settings.Read org.gnome.desktop.a11y.interface high-contrast >/dev/null ||
    fail "the desktop portal did not answer"
  wayland_client_command
  "${ON_WAYLAND[@]}" gdbus monitor --session --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop >"$wayland_work/monitor.log" 2>&1 &
  monitor_pid=$!
  signalled=no
  for _ in $(seq 1 20); do
    set_high_contrast false
    set_high_contrast true
    sleep 0.2
    grep -q "SettingChanged ('org.gnome.desktop.a11y.interface', 'high-contrast', <true>)" "$wayland_work/monitor.log" &&
      signalled=yes && break
  done
  kill "$monitor_pid"
  wait "$monitor_pid" 2>/dev/null || true
  [ "$signalled" = yes ] || fail "the desktop portal signals no change of gsettings: $(cat "$wayland_work/monitor.log")"
  start_wayland_program "$program" QT_QPA_PLATFORM=wayland
  expect_contrast "set before the start" on
  set_high_contrast false
  expect_contrast "turned off while running" off
  set_high_contrast true
  expect_contrast "turned on again while running" on
  stop_program
  set_high_contrast false
  start_wayland_program "$program" QT_QPA_PLATFORM=wayland
  expect_contrast "off at start" off
  echo PASS
  exit 0
fi

# No session bus at all, then a bus with no portal on it: the colours as
# described, no complaint.
start_wayland_program "$program" QT_QPA_PLATFORM=wayland
expect_contrast "no session bus" off
stop_program
start_session_bus
start_wayland_program "$program" QT_QPA_PLATFORM=wayland
expect_contrast "no portal" off
stop_program
warned && fail "a missing portal was logged as a malformed answer"

start_stand_in true
start_wayland_program "$program" QT_QPA_PLATFORM=wayland
expect_contrast "on at start" on
signal false
expect_contrast "turned off while running" off
signal true
expect_contrast "turned on while running" on
signal malformed
expect_contrast "a malformed change" off
warned || fail "a malformed change was not logged"
stop_program
stop_stand_in

start_stand_in malformed
start_wayland_program "$program" QT_QPA_PLATFORM=wayland
expect_contrast "a malformed answer at start" off
warned || fail "a malformed answer was not logged"
signal true
expect_contrast "turned on after a malformed answer" on
echo PASS
