#!/usr/bin/env bash
# The real program on an X display of its own, with Qt scaling the window
# SCALE times: the legend fills its place, crisp, as legend_pixels.py
# checks from a screenshot.
#   legend_at_scale_test.sh SCALE PROGRAM
set -euo pipefail
scale=$1 program=$2
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"
shot=$(mktemp --suffix=.png)
stop_all() {
  stop_program
  stop_virtual_display
  rm -f "$shot" "$shot.ppm"
}
CLEANUP_COMMANDS+=(stop_all)
start_virtual_display || fail "no X display"
start_qt_program "$program" -u GTK_THEME -u XDG_CURRENT_DESKTOP QT_SCALE_FACTOR="$scale"
sleep 1  # let it paint
import -window root "$shot"
read_geometry
convert "$shot" "$shot.ppm"
# The legend's place: 8 and 16 pixels into its frame, which stands at 336, 8;
# Qt scales the window's pixels as one.
place() { awk "BEGIN { print $1 + $2 * $scale }"; }
PYTHONDONTWRITEBYTECODE=1 python3 "$(dirname "${BASH_SOURCE[0]}")/../legend_pixels.py" "$shot.ppm" \
  "$(place "$X" 344)" "$(place "$Y" 24)" "$scale"
