#!/usr/bin/env bash
# --help and --version of the real program, as a terminal user types them:
# answered on standard output with status 0 and nothing on standard error,
# with no display at all, also after Qt's own arguments; a failed write is
# reported. The man page describes each option --help lists, and no other.
# Qt's own arguments still reach Qt: without a display the program runs on
# -platform offscreen (until it is ended), and fails without it.
#
#   information_options_test.sh PROGRAM VERSION MANUAL_PAGE
set -euo pipefail
program=$1 version=$2 manual=$3
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# No display, no desktop session: the environment of a plain terminal login.
plain() { env -i PATH=/usr/bin:/bin HOME="${HOME:-/tmp}" LANG=C.UTF-8 "$@"; }

# answer EXPECTED_FIRST_LINE ARGUMENT...
answer() {
  local first=$1 status=0
  shift
  plain "$program" "$@" >"$out" 2>"$err" || status=$?
  [ "$status" = 0 ] || fail "$* ended with status $status: $(cat "$err")"
  [ ! -s "$err" ] || fail "$* wrote on standard error: $(cat "$err")"
  [ "$(head -n 1 "$out")" = "$first" ] || fail "$* begins with [$(head -n 1 "$out")], not [$first]"
}
answer "kestrune-color-name-maker $version" --version
answer "kestrune-color-name-maker $version" -style fusion --version
answer "Usage: kestrune-color-name-maker [--help | --version]" --help
answer "Usage: kestrune-color-name-maker [--help | --version]" -platform xcb --help --version
help_options=$(grep -o '^  --[a-z]*' "$out" | sed 's/^  //' | sort)
[ "$help_options" = "$(printf '%s\n' --help --version)" ] || fail "--help lists [$help_options]"

# The man page's options, each a ".B \-\-NAME" under OPTIONS.
manual_options=$(sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/p' "$manual" | sed -n 's/^\.B \\-\\-\([a-z]*\)$/--\1/p' | sort)
[ "$manual_options" = "$help_options" ] || fail "the man page describes [$manual_options], --help lists [$help_options]"
grep -q -F '.RB [ \-\-help " | " \-\-version ]' "$manual" || fail "the man page's synopsis does not name both options"

# A full disk is an error, not an answer.
status=0
plain "$program" --version >/dev/full 2>"$err" || status=$?
[ "$status" = 1 ] || fail "--version into a full disk ended with status $status"
grep -q 'cannot write to standard output' "$err" || fail "--version into a full disk said: $(cat "$err")"

# Qt's arguments: with -platform offscreen the window opens without a
# display and the program runs until it is ended (timeout's 124).
status=0
plain timeout 5 "$program" -platform offscreen >"$out" 2>&1 || status=$?
[ "$status" = 124 ] || fail "with -platform offscreen the program ended by itself (status $status): $(cat "$out")"
status=0
plain timeout 5 "$program" >"$out" 2>&1 || status=$?
[ "$status" != 0 ] && [ "$status" != 124 ] ||
  fail "without a display nor -platform the program did not fail (status $status): the offscreen run proves nothing"
echo "PASS"
