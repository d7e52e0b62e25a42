#!/usr/bin/env bash
# The program file's resources read back with icoutils' wrestool: the icon
# group of eight images and the version record 1.0.0.0, shown as "1.00".
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

listing=$(wrestool -l "$program")
[ "$(grep -c "\[type=group_icon" <<<"$listing")" = 1 ] || fail "not exactly one icon group: $listing"
wrestool -x --type=14 "$program" >"$work/group.ico"
# wrestool rebuilds the .ico file from the group and its images.
sizes=$(icotool -l "$work/group.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1x\2x\3/p' | tr '\n' ' ')
expected="48x48x8 32x32x8 16x16x8 128x128x32 48x48x32 32x32x32 24x24x32 16x16x32 "
[ "$sizes" = "$expected" ] || fail "icon group holds '$sizes', expected '$expected'"

wrestool -x --raw --type=16 "$program" >"$work/version.bin"
words=$(od -An -tx4 -v "$work/version.bin" | tr -s ' \n' ' ')
# VS_FIXEDFILEINFO: signature, structure version, then file and product
# versions (most and least significant halves).
fixed=$(grep -o "feef04bd [0-9a-f]* [0-9a-f]* [0-9a-f]* [0-9a-f]* [0-9a-f]*" <<<"$words" | head -n 1)
[ -n "$fixed" ] || fail "no fixed version info"
read -r _ _ file_ms file_ls product_ms product_ls <<<"$fixed"
[ "$file_ms $file_ls" = "00010000 00000000" ] || fail "file version words $file_ms $file_ls, expected 1.0.0.0"
[ "$product_ms $product_ls" = "00010000 00000000" ] || fail "product version words $product_ms $product_ls"
strings=$(iconv -f UTF-16LE -t UTF-8 -c <"$work/version.bin" | tr '\0' '\n')
for key in FileVersion ProductVersion; do
  grep -q "$key" <<<"$strings" || fail "no $key string"
done
[ "$(grep -c '^1\.00$' <<<"$strings")" = 2 ] || fail "version strings do not read 1.00 twice"
grep -q "^Kestrune Color Name Maker$" <<<"$strings" || fail "no product name"
echo "icons: $sizes; version 1.0.0.0 (1.00)"
