#!/usr/bin/env bash
# The window as the screen shows it: its background colours where nothing
# is drawn over them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"
start_windows_program "$1"

shot=$(mktemp --suffix=.png)
CLEANUP_FILES+=("$shot")
import -window root "$shot"

check() {  # name, client x, client y, expected "r,g,b"
  local got
  got=$(pixel_at "$shot" "$2" "$3")
  [ "$got" = "$4" ] || fail "$1 at ($2, $3) is $got, expected $4"
}
check "window background" 460 275 "224,224,224"
check "window background" 332 150 "224,224,224"
check "frame background" 100 100 "224,224,224"
check "name box background" 300 33 "64,64,64"
check "chooser background" 120 75 "64,64,64"
check "read-me box background" 300 250 "255,255,255"
echo "pixels as expected"
