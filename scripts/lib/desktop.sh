# A virtual X display and a Wine prefix of our own, for running the Windows
# program and its tests. Both go away when the calling script exits.

# Starts Xvfb on a free display and exports DISPLAY.
start_virtual_display() {
  local number
  for number in $(seq 90 140); do
    [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ] || break
  done
  Xvfb ":${number}" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  KESTRUNE_XVFB_PID=$!
  export DISPLAY=":${number}"
  local i
  for i in $(seq 1 50); do
    xdpyinfo >/dev/null 2>&1 && return 0
    [ -e "/tmp/.X11-unix/X${number}" ] && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on ${DISPLAY}" >&2
  return 1
}

# A fresh Wine prefix in a temporary folder, quiet and without the offers
# to install Mono and Gecko.
prepare_wine_prefix() {
  export WINEPREFIX
  WINEPREFIX=$(mktemp -d /tmp/kestrune-wine.XXXXXX)
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot --init >/dev/null 2>&1
  wineserver --wait
}

stop_desktop() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "${WINEPREFIX}" ]; then
    wineserver --kill >/dev/null 2>&1 || true
    rm -rf "${WINEPREFIX}"
  fi
  if [ -n "${KESTRUNE_XVFB_PID:-}" ]; then kill "${KESTRUNE_XVFB_PID}" 2>/dev/null || true; fi
}
