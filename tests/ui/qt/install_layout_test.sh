#!/usr/bin/env bash
# `cmake --install` of the desktop program into an empty prefix, after
# building the program alone (as `scripts/run` does) with the icon theme's
# files gone: exactly the program, its .desktop file and the icon theme's PNG
# files, each where the desktop looks for it, and the installed program
# starts.
#
#   install_layout_test.sh CMAKE BUILD_DIR DESKTOP_FILE ICON_THEME_FOLDER
set -euo pipefail
cmake=$1
build=$2
desktop_source=$3
icon_theme=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$(mktemp -d -p "${TMPDIR:-/tmp}" kestrune-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
rm -rf "$icon_theme"
"$cmake" --build "$build" --target kestrune-color-name-maker >/dev/null ||
  fail "building the program failed"
"$cmake" --install "$build" --prefix "$prefix" --component desktop_program >/dev/null

expected="bin/kestrune-color-name-maker
share/applications/kestrune-color-name-maker.desktop"
for size in 16 24 32 48 128; do
  expected+=$'\n'"share/icons/hicolor/${size}x${size}/apps/kestrune-color-name-maker.png"
done
actual=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
expected=$(LC_ALL=C sort <<<"$expected")
[ "$actual" = "$expected" ] || fail $'installed files differ:\n'"$(diff <(echo "$expected") <(echo "$actual"))"

[ -x "$prefix/bin/kestrune-color-name-maker" ] || fail "the program is not executable"
cmp -s "$desktop_source" "$prefix/share/applications/kestrune-color-name-maker.desktop" ||
  fail "the installed .desktop file is not the project's"
desktop=$prefix/share/applications/kestrune-color-name-maker.desktop
grep -qx 'Exec=kestrune-color-name-maker' "$desktop" || fail "Exec does not name the installed program"
grep -qx 'Icon=kestrune-color-name-maker' "$desktop" || fail "Icon does not name the installed icon"
for size in 16 24 32 48 128; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/kestrune-color-name-maker.png
  got=$(identify -format '%m %wx%h' "$png")
  [ "$got" = "PNG ${size}x${size}" ] || fail "$png is $got"
done

# The installed program runs: it opens its window and keeps running until
# it is stopped (timeout's 124), neither failing nor ending by itself.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/kestrune-color-name-maker" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended by itself with status $status"
echo "PASS"
