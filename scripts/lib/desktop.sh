# A virtual X display and a Wine prefix of our own, for running the Windows
# program and its tests. Both go away when the calling script exits.

# Starts Xvfb on a free display and exports DISPLAY. Xvfb picks the number
# itself and tells it, so runs started at the same moment never race for one
# display.
start_virtual_display() {
  local number_file number="" i
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  KESTRUNE_XVFB_PID=$!
  for i in $(seq 1 200); do
    number=$(tr -dc '0-9' <"$number_file")
    [ -n "$number" ] && break
    kill -0 "$KESTRUNE_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$number_file"
  if [ -z "$number" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":${number}"
  for i in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "Xvfb did not answer on ${DISPLAY}" >&2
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
