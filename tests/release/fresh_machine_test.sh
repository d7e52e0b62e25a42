#!/usr/bin/env bash
# The README's first command on a fresh machine: in a minimal Debian 12 with
# only git and ca-certificates (tests/release/fresh_debian.sh), the
# repository cloned there, `scripts/run --linux-screenshot` installs all it
# needs by itself, builds the Linux program and saves a picture of its
# window, which must be docs/linux-window.png (a caret's worth of pixels
# may differ). A package missing from scripts/lib/packages.sh fails it.
#
#   fresh_machine_test.sh REPOSITORY [COMMAND...]
# Uncommitted changes of REPOSITORY's tracked files go into the clone.
# With COMMAND, that runs in the clone instead (e.g. scripts/test), and
# must succeed. Downloaded packages are kept for the next run in
# REPOSITORY's build/debian-packages, which the release test shares.
set -euo pipefail
repo=$(cd "$1" && pwd)
shift
source "$repo/tests/release/plain_debian.sh"
source "$repo/tests/release/fresh_debian.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
step() { echo "-- [${SECONDS} s] $*"; }

mkdir -p "$repo/build"
work=$(mktemp -d -p "$repo/build" fresh-machine.XXXXXX)
machine=$work/debian
# Nothing is removed while anything is still mounted in the machine.
cleanup() {
  remove_fresh_debian "$machine" && rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

step "a minimal Debian 12 with only git and ca-certificates"
make_fresh_debian "$machine" "$repo/build/debian-packages" >"$work/make.log" 2>&1 ||
  { cat "$work/make.log" >&2; fail "could not make the fresh Debian 12"; }
echo "debootstrap took $(cat "$machine.seconds") s, the machine $SECONDS s"

# Cloned as a newcomer does, with the uncommitted changes.
git -C "$repo" diff HEAD --binary >"$work/changes.patch"
clone=$machine/root/kestrune-color-name-maker
# (As root, as the machine's files are root's.)
"${as_root[@]}" git -c safe.directory='*' clone --quiet --no-hardlinks "$repo" "$clone"
[ ! -s "$work/changes.patch" ] || "${as_root[@]}" git -C "$clone" apply "$work/changes.patch"

in_clone=(bash -c 'cd /root/kestrune-color-name-maker && exec "$@"' in-clone)
passed_on=(CI=true)
[ -z "${KESTRUNE_JOBS:-}" ] || passed_on+=(KESTRUNE_JOBS="$KESTRUNE_JOBS")
if [ $# -gt 0 ]; then
  step "there: $*"
  start=$SECONDS
  fresh_debian_run "$machine" "${passed_on[@]}" "${in_clone[@]}" "$@" || fail "$* failed on the fresh Debian 12"
  echo "PASS: $* on a fresh Debian 12, in $((SECONDS - start)) s (${SECONDS} s in all)"
  exit 0
fi

step "there: scripts/run --linux-screenshot window.png"
start=$SECONDS
fresh_debian_run "$machine" "${passed_on[@]}" "${in_clone[@]}" scripts/run --linux-screenshot /root/window.png \
  >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; fail "scripts/run --linux-screenshot failed on the fresh Debian 12"; }
echo "it took $((SECONDS - start)) s, installing $(grep -c '^Unpacking ' "$work/run.log" || true) packages; its question:"
sed -n '/^This needs packages/,/^In CI/p' "$work/run.log"
grep -q '^  for the faces the Linux window asks for' "$work/run.log" ||
  { cat "$work/run.log" >&2; fail "scripts/run did not say what the fonts are for"; }
if grep -q 'in no group of scripts/lib/packages.sh' "$work/run.log"; then
  fail "scripts/run named packages of no group: $(grep 'in no group' "$work/run.log")"
fi
picture=$work/window.png
"${as_root[@]}" cat "$machine/root/window.png" >"$picture" || fail "scripts/run saved no picture"
# A caret's worth: the name box's caret, 1 pixel wide and as tall as its
# line (13 pixels in Liberation Sans Bold at 8.25 points), may blink.
caret_pixels=13
[ "$(identify -format '%wx%h' "$picture")" = "$(identify -format '%wx%h' "$repo/docs/linux-window.png")" ] ||
  fail "the picture is $(identify -format '%wx%h' "$picture"), docs/linux-window.png $(identify -format '%wx%h' "$repo/docs/linux-window.png")"
differing=$(compare -metric AE "$picture" "$repo/docs/linux-window.png" null: 2>&1 || true)
[ "$differing" -le "$caret_pixels" ] || {
  cp "$picture" "${TMPDIR:-/tmp}/fresh-machine-window.png"
  fail "the window on the fresh Debian 12 is not docs/linux-window.png: $differing pixels differ (${TMPDIR:-/tmp}/fresh-machine-window.png)"
}
echo "PASS: $differing pixels differ from docs/linux-window.png (at most $caret_pixels may) (${SECONDS} s)"
