#!/usr/bin/env bash
# Runs every fuzz target of a build tree made with -DKESTRUNE_FUZZ=ON at
# once, each for a fixed time, from its seed corpus here. What a target
# finds is kept in BUILD_DIR/fuzz-findings/ (crash-*, leak-*, timeout-*),
# and the run fails; a finding then becomes a case of the rule's unit test.
# Usage: run_fuzzers.sh BUILD_DIR [SECONDS_EACH]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1
seconds=${2:-5}
findings="$build/fuzz-findings"
mkdir -p "$findings"
work=$(mktemp -d -p "${TMPDIR:-/tmp}" kestrune-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT

# All at once, each for the same fixed time.
runs=()
for seeds in "$here"/corpus/*/; do
  rule=$(basename "$seeds")
  target="$build/tests/fuzz/${rule}_fuzz"
  [ -x "$target" ] || { echo "no fuzz target ${rule}_fuzz in $build" >&2; exit 1; }
  # New inputs go to a corpus of this run; the seeds here stay as they are.
  mkdir -p "$work/$rule"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=256 -print_final_stats=1 \
    -artifact_prefix="$findings/${rule}-" "$work/$rule" "$seeds" >"$work/$rule.log" 2>&1 &
  runs+=("$rule:$!")
done
failed=()
for run in "${runs[@]}"; do
  rule=${run%%:*}
  if wait "${run#*:}"; then
    echo "${rule}: $(grep -o 'number_of_executed_units: *[0-9]*' "$work/$rule.log" | grep -o '[0-9]*$') runs, nothing found"
  else
    failed+=("$rule")
    tail -40 "$work/$rule.log" >&2
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "The fuzz targets found what breaks: ${failed[*]} (inputs in $findings)" >&2
  exit 1
fi
