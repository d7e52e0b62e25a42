# A virtual X display and a Wine prefix of our own, for running the Windows
# program and its tests. Both go away when the calling script exits.

# Starts Xvfb on a free display, the first free one from number FIRST on
# (default 90), and exports DISPLAY.
start_virtual_display() {
  local first=${1:-90} number
  for number in $(seq "$first" "$((first + 49))"); do
    [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ] || break
  done
  if [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; then
    echo "no free X display from :${first} on" >&2
    return 1
  fi
  Xvfb ":${number}" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  KESTRUNE_XVFB_PID=$!
  export DISPLAY=":${number}"
  local i
  for i in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X${number}" ] && xdpyinfo >/dev/null 2>&1 && return 0
    kill -0 "$KESTRUNE_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  echo "Xvfb did not start on ${DISPLAY}" >&2
  return 1
}

stop_virtual_display() {
  if [ -n "${KESTRUNE_XVFB_PID:-}" ]; then
    kill "$KESTRUNE_XVFB_PID" 2>/dev/null || true
    wait "$KESTRUNE_XVFB_PID" 2>/dev/null || true
  fi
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
  stop_virtual_display
}

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
