#!/usr/bin/env bash
# The scripts' one question (ensure_packages in scripts/lib/packages.sh),
# on a machine that has none of the packages, as root and as a user: every
# package is told under a group with its purpose, axe-core from npm with
# its version, the i386 architecture in the same command, which has sudo
# only for a user and is one shell command; and every group of the file is
# in PACKAGE_GROUPS. dpkg and dpkg-query are stand-ins here, so nothing is
# installed and nothing is asked of apt.
#
#   question_test.sh REPOSITORY
set -euo pipefail
repo=$(cd "$1" && pwd)
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT
# dpkg-query: nothing is installed; dpkg: no foreign architecture yet.
printf '#!/bin/sh\nexit 1\n' >"$fakes/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$fakes/dpkg"
# id -u: the user of the case ($FAKE_UID).
printf '#!/bin/sh\n[ "$1" = -u ] && echo "$FAKE_UID" || exec /usr/bin/id "$@"\n' >"$fakes/id"
chmod +x "$fakes"/*

# scripts/test's groups with no arguments (its guards too), the npm tools
# not fetched yet.
groups="HOST_PACKAGES GTEST_PACKAGES TEST_TOOL_PACKAGES LINUX_WINDOW_FONT_PACKAGES QT_PACKAGES WINDOWS_PACKAGES
  WINE_FONT_PACKAGES DESKTOP_TEST_PACKAGES ACCESSIBILITY_TEST_PACKAGES RELEASE_PACKAGES RELEASE_TEST_PACKAGES
  WEB_PACKAGES WEB_TEST_PACKAGES WEB_FONT_PACKAGES WEB_ENGINE_TEST_PACKAGES WAYLAND_TEST_PACKAGES ORCA_TEST_PACKAGES FUZZ_PACKAGES
  WEB_TEST_NPM_PACKAGES"
ask() {
  # shellcheck disable=SC2086
  PATH="$fakes:$PATH" FAKE_UID=$1 CI= bash -c 'source "$0/scripts/lib/packages.sh"; ensure_packages "$@"' \
    "$repo" $groups </dev/null 2>&1
}

# uid: what the command to paste starts with.
for case in "0:dpkg --add-architecture i386 && apt-get update && apt-get install " \
  "1000:sudo dpkg --add-architecture i386 && sudo apt-get update && sudo apt-get install "; do
  uid=${case%%:*} start=${case#*:}
  status=0
  said=$(ask "$uid") || status=$?
  [ "$status" != 0 ] || fail "uid $uid: with no terminal it went on: $said"
  grep -q '^  (in no group' <<<"$said" && fail "uid $uid: packages in no group: $said"
  grep -q '^  for the fuzz targets (clang.s libFuzzer): clang libclang-rt-14-dev$' <<<"$said" ||
    fail "uid $uid: clang is not told as the fuzz targets': $said"
  grep -q "^  for the web page's tests: its accessibility checker, and the driver of Firefox: npm:axe-core@[0-9.]* npm:puppeteer-core@[0-9.]*$" <<<"$said" ||
    fail "uid $uid: axe-core and puppeteer-core are not told with their versions: $said"
  grep -q '^  for the tests. framework (GoogleTest): libgtest-dev googletest$' <<<"$said" ||
    fail "uid $uid: GoogleTest is not told: $said"
  if [ "$uid" != 0 ] && ! command -v sudo >/dev/null; then
    # No sudo here: it must say so, and give the command for root.
    grep -q 'there is no sudo' <<<"$said" || fail "uid $uid without sudo: $said"
    start=${case#1000:sudo } start=${start//sudo /}
  fi
  command=$(grep -o "${start//./\\.}.*" <<<"$said" | head -n 1 || true)
  [ -n "$command" ] || fail "uid $uid: no command starting [$start]: $said"
  [ "$uid" != 0 ] || ! grep -q sudo <<<"$said" || fail "as root it speaks of sudo: $said"
  bash -n -c "$command" || fail "uid $uid: the command is no shell command: $command"
  for pkg in libgtest-dev fonts-dejavu-core fonts-dejavu-extra fonts-liberation wine32:i386 clang; do
    [[ " $command " == *" $pkg "* ]] || fail "uid $uid: the command does not install $pkg: $command"
  done
  [[ $command != *npm:* ]] || fail "uid $uid: the apt command names an npm package: $command"
done

# Every group this file defines is told with a purpose.
source "$repo/scripts/lib/packages.sh"
for group in $(grep -o '^[A-Z0-9_]*_PACKAGES=' "$repo/scripts/lib/packages.sh" | tr -d =); do
  printf '%s\n' "${PACKAGE_GROUPS[@]}" | grep -q "^$group:." || fail "$group is not in PACKAGE_GROUPS"
done
echo "PASS"
