# Shared by the tests that run the Linux program on Wayland: a headless
# sway or weston of their own (the pixman renderer, no input devices), its clients
# run as a user other than root, since sway refuses root (nobody, when the
# test runs as root, as CI does), each run with its own HOME, runtime
# folder and, when asked, session bus. Everything goes away on
# stop_wayland.
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"

wayland_work="" sway_pid="" weston_pid="" bus_pid="" WAYLAND_SOCKET_NAME="" SWAY_SOCKET="" BUS_ADDRESS=""
WAYLAND_APP_ID=kestrune-color-name-maker

# The command prefix that runs a command as the compositor's user (plain
# commands only: "${AS_WAYLAND_USER[@]}" CMD & gives CMD's own pid).
AS_WAYLAND_USER=()
[ "$(id -u)" != 0 ] || AS_WAYLAND_USER=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)

# FILE, or where the compositor's user can read it: a copy in the test's
# folder when FILE is in one that user may not enter (a checkout in
# /root, as CI may have it).
for_wayland_user() {
  local copy
  copy=$wayland_work/$(basename "$1")
  if "${AS_WAYLAND_USER[@]}" test -r "$1"; then
    echo "$1"
  elif [ -e "$copy" ] || { cp "$1" "$copy" && chmod a+rx "$copy"; }; then
    echo "$copy"
  else
    return 1
  fi
}

# Sets ON_WAYLAND, the command prefix that runs a command as a client of
# the compositor, with the session's settings and the ones given
# (NAME=VALUE ...) added.
wayland_client_command() {
  ON_WAYLAND=("${AS_WAYLAND_USER[@]}" env -u DISPLAY -u GTK_THEME -u XDG_CURRENT_DESKTOP -u QT_QPA_PLATFORM
    HOME="$wayland_work/home" XDG_RUNTIME_DIR="$wayland_work/run" XDG_CONFIG_HOME="$wayland_work/home/.config"
    XDG_CACHE_HOME="$wayland_work/home/.cache" XDG_DATA_HOME="$wayland_work/home/.local/share"
    WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" SWAYSOCK="$SWAY_SOCKET"
    DBUS_SESSION_BUS_ADDRESS="${BUS_ADDRESS:-unix:path=$wayland_work/no-bus}" "$@")
}

# Runs a command as a client of the compositor, in the foreground, after
# the settings to add (NAME=VALUE ...).
on_wayland() {
  local settings=()
  while [ $# -gt 0 ] && [[ "$1" == *=* ]]; do settings+=("$1") && shift; done
  wayland_client_command "${settings[@]}"
  "${ON_WAYLAND[@]}" "$@"
}

# Waits up to 5 s for the program (PROGRAM_PID) to end, and fails unless
# it ended with status 0; what closed it names it in the failure.
expect_ended_well() {  # how it was closed
  for _ in $(seq 1 100); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$PROGRAM_PID" 2>/dev/null && fail "$1 did not end the program"
  local status=0
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=""
  [ "$status" = 0 ] || fail "$1: the program ended with status $status: $(tail -n 30 "$wayland_work/program.log")"
}

# Starts sway headless with an output of 1024x768 and the sway
# configuration lines given, and sets what on_wayland needs.
start_wayland() {
  wayland_work=$(mktemp -d -p "${TMPDIR:-/tmp}" kestrune-wayland.XXXXXX)
  chmod 755 "$wayland_work"
  mkdir -p "$wayland_work/home" "$wayland_work/run"
  chmod 700 "$wayland_work/run"
  # XWayland only when asked ("xwayland force"); sway tells its X display
  # to the programs it starts.
  { echo "output HEADLESS-1 resolution 1024x768 position 0 0"; echo "xwayland disable"; printf '%s\n' "$@"
    echo "exec sh -c 'echo \"\$DISPLAY\" >\"\$XDG_RUNTIME_DIR/x-display\"'"; } >"$wayland_work/sway.conf"
  [ "$(id -u)" != 0 ] || chown -R nobody: "$wayland_work"
  "${AS_WAYLAND_USER[@]}" env -u DISPLAY -u WAYLAND_DISPLAY HOME="$wayland_work/home" XDG_RUNTIME_DIR="$wayland_work/run" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$wayland_work/sway.conf" >"$wayland_work/sway.log" 2>&1 &
  sway_pid=$!
  local socket
  for _ in $(seq 1 100); do
    socket=$(cd "$wayland_work/run" && ls sway-ipc.*.sock 2>/dev/null | head -n 1) || true
    WAYLAND_SOCKET_NAME=$(cd "$wayland_work/run" && ls wayland-? 2>/dev/null | head -n 1) || true
    [ -n "$socket" ] && [ -n "$WAYLAND_SOCKET_NAME" ] && break
    kill -0 "$sway_pid" 2>/dev/null || fail "sway ended: $(tail -n 5 "$wayland_work/sway.log")"
    sleep 0.05
  done
  [ -n "$socket" ] && [ -n "$WAYLAND_SOCKET_NAME" ] || fail "sway did not start"
  SWAY_SOCKET=$wayland_work/run/$socket
  for _ in $(seq 1 100); do
    on_wayland swaymsg -t get_version >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "sway does not answer"
}

# Starts weston headless, a compositor that, like GNOME's, draws no frames
# around Wayland windows, with an output of 1024x768, and sets what
# on_wayland needs. With "--xwayland" it starts XWayland too (and frames
# X windows itself): then sets XWAYLAND_DISPLAY. With "--on-x" it runs
# instead in a window of 1000x700 at the top left of the X display DISPLAY
# names (which XTest input reaches, unlike the headless one); its clients
# still see no X display.
start_weston() {
  local backend=(--backend=headless-backend.so --width=1024 --height=768) x_display=()
  if [ "${1:-}" = --on-x ]; then
    backend=(--backend=x11-backend.so --width=1000 --height=700) x_display=(DISPLAY="$DISPLAY")
    shift
  fi
  wayland_work=$(mktemp -d -p "${TMPDIR:-/tmp}" kestrune-weston.XXXXXX)
  chmod 755 "$wayland_work"
  mkdir -p "$wayland_work/home" "$wayland_work/run" "$wayland_work/shots"
  chmod 700 "$wayland_work/run"
  [ "$(id -u)" != 0 ] || chown -R nobody: "$wayland_work"
  WAYLAND_SOCKET_NAME=wayland-1
  # weston's XWayland takes the first X display number whose abstract
  # socket is free, and gives up when the socket file of that number is
  # there all the same (one left behind by an X server that was killed, or
  # one of the X servers that other tests start at the same moment): then
  # it is started again, a few times, once the other may have gone.
  for _ in $(seq 1 20); do
    "${AS_WAYLAND_USER[@]}" env -u DISPLAY -u WAYLAND_DISPLAY HOME="$wayland_work/home" \
      XDG_RUNTIME_DIR="$wayland_work/run" "${x_display[@]}" weston "${backend[@]}" --use-pixman \
      --socket="$WAYLAND_SOCKET_NAME" "$@" --debug >"$wayland_work/weston.log" 2>&1 &
    weston_pid=$!
    XWAYLAND_DISPLAY=""
    for _ in $(seq 1 100); do
      if [ "${1:-}" = --xwayland ]; then
        XWAYLAND_DISPLAY=$(grep -o 'xserver listening on display :[0-9]*' "$wayland_work/weston.log" |
          grep -o ':[0-9]*$') || true
        [ -n "$XWAYLAND_DISPLAY" ] && return 0
      elif [ -S "$wayland_work/run/$WAYLAND_SOCKET_NAME" ]; then
        return 0
      fi
      kill -0 "$weston_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -0 "$weston_pid" 2>/dev/null && fail "weston did not start${1:+ with $1}"
    wait "$weston_pid" 2>/dev/null || true
    weston_pid=""
    grep -q 'failed to bind to /tmp/.X11-unix/X' "$wayland_work/weston.log" ||
      fail "weston ended: $(tail -n 5 "$wayland_work/weston.log")"
    echo "weston's XWayland found its X display's socket file taken; starting weston again" >&2
    sleep 0.2
  done
  fail "weston found no free X display for XWayland: $(tail -n 5 "$wayland_work/weston.log")"
}

# The screen, as weston's screenshooter takes it, to FILE.
weston_screenshot() {
  rm -f "$wayland_work/shots/"*.png
  (cd "$wayland_work/shots" && on_wayland weston-screenshooter) || fail "weston took no screenshot"
  cp "$wayland_work/shots/"*.png "$1"
}

# The X display of sway's XWayland, once it is there.
x_display() {
  local display=""
  for _ in $(seq 1 100); do
    display=$(cat "$wayland_work/run/x-display" 2>/dev/null) || true
    [ -z "$display" ] || break
    sleep 0.05
  done
  [ -n "$display" ] || fail "sway started no XWayland"
  echo "$display"
}

# A session bus of the compositor's user. Given the names of system
# services (org.freedesktop.portal.Desktop ...), it starts those on demand
# from /usr/share/dbus-1/services, as a desktop's bus does, in its
# environment with the settings given after "--" (NAME=VALUE ...);
# without, none: only what the test itself runs is there.
start_session_bus() {
  local config=$wayland_work/bus.conf
  BUS_ADDRESS=unix:path=$wayland_work/bus
  mkdir -p "$wayland_work/services"
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    cp "/usr/share/dbus-1/services/$1.service" "$wayland_work/services/" || fail "no D-Bus service $1"
    shift
  done
  [ $# -eq 0 ] || shift
  cat >"$config" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>$BUS_ADDRESS</listen>
  <servicedir>$wayland_work/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  [ "$(id -u)" != 0 ] || chown -R nobody: "$wayland_work/services" "$config"
  bus_pid=$(on_wayland "$@" dbus-daemon --config-file="$config" --address="$BUS_ADDRESS" --fork --print-pid) ||
    fail "no session bus"
}

# Starts PROGRAM as a client of sway, with the environment given after it
# added (QT_QPA_PLATFORM among them, or Qt and the program choose), and
# sets PROGRAM_PID and, once sway shows its window, what read_window sets.
start_wayland_program() {
  local program
  program=$(for_wayland_user "$1")
  shift
  wayland_client_command "$@"
  "${ON_WAYLAND[@]}" "$program" >"$wayland_work/program.log" 2>&1 &
  PROGRAM_PID=$!
  for _ in $(seq 1 200); do
    read_window && [ "$WIDTH" != 0 ] && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended: $(cat "$wayland_work/program.log")"
    sleep 0.05
  done
  fail "the window did not appear: $(cat "$wayland_work/program.log")"
}

# The program's window as sway's tree has it, into X, Y, WIDTH, HEIGHT,
# FLOATING, TITLE_HEIGHT, TITLE, SHELL and SURFACE (sway_window.py); false when
# there is none.
read_window() {
  local found
  found=$(on_wayland swaymsg -t get_tree | /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/sway_window.py" \
    "$WAYLAND_APP_ID") || return 1
  [ -n "$found" ] || return 1
  eval "$found"
}

stop_wayland() {
  stop_program
  for pid in "$bus_pid" "$sway_pid" "$weston_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  bus_pid="" sway_pid="" weston_pid="" BUS_ADDRESS=""
  [ -z "$wayland_work" ] || rm -rf "$wayland_work"
  wayland_work=""
}

# The screen, taken by grim, to FILE (PNG), readable by the test.
wayland_screenshot() {
  on_wayland grim "$wayland_work/screen.png" || fail "grim took no screenshot"
  cp "$wayland_work/screen.png" "$1"
}

# The screen's colour at client coordinates, as "r,g,b", once it is the
# expected one (a change of theme takes a moment), else what it is.
wayland_pixel_becomes() {  # x, y, expected "r,g,b"
  local got=""
  for _ in $(seq 1 40); do
    on_wayland grim "$wayland_work/screen.png" 2>/dev/null &&
      got=$(/usr/bin/python3 -c 'import sys; from PIL import Image
r, g, b = Image.open(sys.argv[1]).convert("RGB").getpixel((int(sys.argv[2]), int(sys.argv[3])))
print(f"{r},{g},{b}")' "$wayland_work/screen.png" $((X + $1)) $((Y + $2)))
    [ "$got" = "$3" ] && return 0
    sleep 0.05
  done
  echo "$got"
  return 1
}
