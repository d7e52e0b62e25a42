#!/usr/bin/env bash
# The legend as the screen shows it with the system set to another
# resolution: it fills its place, crisp, as legend_pixels.py checks from a
# screenshot. It works in a copy of the test command's Wine prefix, which
# goes away afterwards.
#   legend_at_resolution_test.sh DPI PROGRAM
set -euo pipefail
dpi=$1 program=$2
key='HKCU\Control Panel\Desktop'
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/own_wine_prefix.sh"
CLEANUP_COMMANDS+=(own_wine_prefix_gone)
own_wine_prefix
wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver --wait
# Pixels at 96 dots per inch, each edge rounded on its own at this one.
at_dpi() { echo $((($1 * dpi + 48) / 96)); }
shot=$(mktemp --suffix=.png)
CLEANUP_FILES+=("$shot" "$shot.ppm")
start_windows_program "$program" "$(at_dpi 465)" "$(at_dpi 278)"
import -window root "$shot"
convert "$shot" "$shot.ppm"
# The legend's place: 8 and 16 pixels into its frame, which stands at 336, 8.
left=$((X + $(at_dpi 336) + $(at_dpi 8)))
top=$((Y + $(at_dpi 8) + $(at_dpi 16)))
PYTHONDONTWRITEBYTECODE=1 python3 "$(dirname "${BASH_SOURCE[0]}")/../legend_pixels.py" "$shot.ppm" "$left" "$top" \
  "$(awk "BEGIN { print $dpi / 96 }")"
