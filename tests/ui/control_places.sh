# The places of the window's controls, from the window's description, for
# the shell tests that click a program from outside: sourced by their
# library, tests/ui/desktop_lib.sh. KESTRUNE_CONTROL_PLACES names the
# program that prints them (tests/ui/control_places.cpp), run through
# KESTRUNE_CONTROL_PLACES_RUNNER when set (wine, in a Windows tree).
# X and Y are the client area's top-left corner on the screen.

declare -A CONTROL_LEFT=() CONTROL_TOP=() CONTROL_WIDTH=() CONTROL_HEIGHT=()

# Reads the places at DPI (96 if none), in client pixels.
read_control_places() {
  local name left top width height places
  places=$(${KESTRUNE_CONTROL_PLACES_RUNNER:-} "${KESTRUNE_CONTROL_PLACES:?the program printing the places}" \
    "${1:-96}") || { echo "FAIL: control_places did not run" >&2; exit 1; }
  while read -r name left top width height; do
    CONTROL_LEFT[$name]=$left CONTROL_TOP[$name]=$top CONTROL_WIDTH[$name]=$width CONTROL_HEIGHT[$name]=$height
  done <<<"${places//$'\r'/}"
}

# Reads the places at 96 dots per inch once: in the calling shell, so that
# control_point, run in a command substitution, finds them.
ensure_control_places() { [ ${#CONTROL_LEFT[@]} -gt 0 ] || read_control_places; }

# A point of control NAME (Text1, Combo1, Command1...) in client pixels:
# its centre, or DX pixels from its left edge (from its right edge when DX
# is negative), at its middle height.
control_point() {
  local name=$1 dx=${2:-} x
  [ -n "${CONTROL_LEFT[$name]:-}" ] || { echo "FAIL: no control $name in the description" >&2; exit 1; }
  if [ -z "$dx" ]; then
    x=$((CONTROL_LEFT[$name] + CONTROL_WIDTH[$name] / 2))
  elif [ "$dx" -lt 0 ]; then
    x=$((CONTROL_LEFT[$name] + CONTROL_WIDTH[$name] + dx))
  else
    x=$((CONTROL_LEFT[$name] + dx))
  fi
  echo "$x $((CONTROL_TOP[$name] + CONTROL_HEIGHT[$name] / 2))"
}
