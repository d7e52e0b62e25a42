#!/usr/bin/env bash
# Runs a Windows test command as on another Windows: in the Wine prefix
# that the test command prepared to report that version, and or with the
# test build's look-ups of newer system functions finding nothing. Checks
# first that the prefix reports the version, and afterwards that the
# look-ups really found nothing and that all N window tests ran and passed.
#   variant_test.sh [--reporting winxp|win7|win10] [--without-newer-functions --passing N] COMMAND...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

reporting="" hidden="" passing=""
while [ $# -gt 0 ]; do
  case $1 in
    --reporting) reporting=$2; shift 2 ;;
    --without-newer-functions) hidden=1; shift ;;
    --passing) passing=$2; shift 2 ;;
    *) break ;;
  esac
done

if [ -n "$reporting" ]; then
  case $reporting in
    winxp) expected=5.1 ;;
    win7) expected=6.1 ;;
    win10) expected=10.0 ;;
    *) fail "unknown Windows version $reporting" ;;
  esac
  variable=KESTRUNE_WINE_PREFIX_${reporting^^}
  prefix=${!variable:-}
  [ -n "$prefix" ] && [ -d "$prefix" ] || fail "no Wine prefix in $variable: run this test through scripts/test"
  export WINEPREFIX=$prefix
  reported=$(wine cmd /c ver | tr -d '\r' | sed -n 's/^Microsoft Windows //p')
  [[ $reported == "$expected".* ]] || fail "the prefix reports Windows '$reported', not $expected"
  echo "Wine prefix reporting Windows $reported"
fi

if [ -z "$hidden" ]; then
  exec "$@"
fi
[ -n "$passing" ] || fail "--without-newer-functions needs --passing N"
export KESTRUNE_TEST_WITHOUT_NEWER_FUNCTIONS=1
status=0
output=$("$@" 2>&1 | tr -d '\r') || status=$?
echo "$output"
[ "$status" = 0 ] || exit "$status"
grep -q "^without the newer system functions$" <<<"$output" || fail "the newer system functions were not hidden"
grep -Eq "^\[  PASSED  \] $passing tests?\.$" <<<"$output" || fail "not all of the $passing tests ran and passed"
