#!/usr/bin/env bash
# The program file as shipped loads on Windows XP SP3: it asks for no newer
# subsystem or system, it imports only functions on the checked list of
# functions that XP has, and it takes none of the test build's switches.
#   xp_imports_test.sh LIST PROGRAM
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
list=$1 program=$2
headers=$(i686-w64-mingw32-objdump -p "$program")

# Windows refuses a file whose subsystem or system version is newer than its own.
for kind in Subsystem OSystem; do
  major=$(awk -v key="Major${kind}Version" '$1 == key { print $2 }' <<<"$headers")
  minor=$(awk -v key="Minor${kind}Version" '$1 == key { print $2 }' <<<"$headers")
  [ -n "$major" ] && [ -n "$minor" ] || fail "no $kind version in the headers"
  { [ "$major" -lt 5 ] || { [ "$major" -eq 5 ] && [ "$minor" -le 1 ]; }; } ||
    fail "$kind version $major.$minor is newer than Windows XP's 5.1"
  echo "$kind version: $major.$minor"
done

# Each import as "DLL function", the DLL in capitals; an import by ordinal
# alone has no name to check and counts as unlisted.
imports=$(awk '
  /^\tDLL Name: / { dll = toupper($3); next }
  /^$/ { dll = "" }
  dll != "" && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ { print dll, (NF >= 3 ? $3 : "#" $2) }
' <<<"$headers" | sort -u)
[ -n "$imports" ] || fail "no imports found"
allowed=$(sed 's/#.*//' "$list" | awk 'NF >= 2 { print toupper($1), $2 }' | sort -u)
unlisted=$(comm -23 <(echo "$imports") <(echo "$allowed"))
[ -z "$unlisted" ] || fail "imports not checked for Windows XP (see $list):
$unlisted"
echo "imports: $(wc -l <<<"$imports") functions, all on the list of Windows XP's"

# The shipped program takes no switches; only the test build can hide the
# newer system functions.
if strings -el "$program" | grep -q "KESTRUNE_TEST_"; then fail "the program reads a test switch"; fi
