#!/usr/bin/env bash
# Runs window tests with the system set to another resolution, in a copy of
# the test command's Wine prefix that goes away afterwards.
#   at_resolution_test.sh DPI TESTS.exe GTEST_FILTER
set -euo pipefail
dpi=$1 tests=$2 filter=$3
key='HKCU\Control Panel\Desktop'
source "$(dirname "${BASH_SOURCE[0]}")/own_wine_prefix.sh"
trap own_wine_prefix_gone EXIT
own_wine_prefix
wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver --wait
status=0
output=$(wine "$tests" --gtest_filter="$filter" 2>&1 | tr -d '\r') || status=$?
echo "$output"
[ "$status" = 0 ] || exit "$status"
grep -q "laid out at $dpi dots per inch" <<<"$output" || { echo "FAIL: the window did not open at $dpi dots per inch" >&2; exit 1; }
grep -Eq "^\[  PASSED  \] [1-9][0-9]* tests?\." <<<"$output"
