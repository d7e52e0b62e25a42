#!/usr/bin/env bash
# Runs window tests with the system set to another resolution, in the test
# command's Wine prefix, and sets the resolution back afterwards.
#   at_resolution_test.sh DPI TESTS.exe GTEST_FILTER
set -euo pipefail
dpi=$1 tests=$2 filter=$3
key='HKCU\Control Panel\Desktop'
restore() { wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true; wineserver --wait || true; }
trap restore EXIT
wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver --wait
status=0
output=$(wine "$tests" --gtest_filter="$filter" 2>&1 | tr -d '\r') || status=$?
echo "$output"
[ "$status" = 0 ] || exit "$status"
grep -q "laid out at $dpi dots per inch" <<<"$output" || { echo "FAIL: the window did not open at $dpi dots per inch" >&2; exit 1; }
grep -Eq "^\[  PASSED  \] [1-9][0-9]* tests?\." <<<"$output"
