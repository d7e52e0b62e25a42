#!/usr/bin/env bash
# How long the program takes from its start until its window stands on the
# screen, painted, against a bare Qt window of the same size: all on an X
# display of their own (Xvfb, Qt's xcb platform), in turn, RUNS times each
# after one warm-up run. Prints the medians and their ratio; exits 1 when
# the program takes more than 1.10 times as long as the bare window. For
# reference it also times the bare window with one line of text, which
# pays for loading Qt's fonts as the program does.
#
#   bench/qt/startup_bench.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?usage: startup_bench.sh BUILD_DIR [RUNS]}
runs=${2:-15}
program=$build/src/ui/qt/kestrune-color-name-maker
bare=$build/bench/qt/bare_qt_window
target=1.10
for p in "$program" "$bare"; do [ -x "$p" ] || { echo "missing $p: build first" >&2; exit 2; }; done

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/desktop.sh"
trap stop_virtual_display EXIT
start_virtual_display 150

# Milliseconds from just before the start of PROGRAM [ARGS] to its "shown"
# report.
time_one() {
  local start out
  start=$(date +%s%N)
  out=$(KESTRUNE_BENCH_EXIT_ON_SHOW=1 QT_QPA_PLATFORM=xcb timeout 20 "$@" 2>/dev/null)
  [[ "$out" =~ ^shown\ ([0-9]+)$ ]] || { echo "$1 did not report its window: [$out]" >&2; exit 2; }
  awk -v a="$start" -v b="${BASH_REMATCH[1]}" 'BEGIN { printf "%.2f\n", (b - a) / 1e6 }'
}


time_one "$bare" >/dev/null
time_one "$bare" --with-text >/dev/null
time_one "$program" >/dev/null
bare_ms=()
text_ms=()
program_ms=()
for i in $(seq 1 "$runs"); do
  # Each in every position of the turn as often, so that none gains from
  # going first.
  case $((i % 3)) in
    0) bare_ms+=("$(time_one "$bare")"); text_ms+=("$(time_one "$bare" --with-text)"); program_ms+=("$(time_one "$program")") ;;
    1) program_ms+=("$(time_one "$program")"); bare_ms+=("$(time_one "$bare")"); text_ms+=("$(time_one "$bare" --with-text)") ;;
    2) text_ms+=("$(time_one "$bare" --with-text)"); program_ms+=("$(time_one "$program")"); bare_ms+=("$(time_one "$bare")") ;;
  esac
done

bare_median=$(printf '%s\n' "${bare_ms[@]}" | median)
text_median=$(printf '%s\n' "${text_ms[@]}" | median)
program_median=$(printf '%s\n' "${program_ms[@]}" | median)
ratio() { awk -v p="$1" -v b="$2" 'BEGIN { printf "%.3f", p / b }'; }
ratio=$(ratio "$program_median" "$bare_median")
echo "runs each:                   $runs"
echo "bare Qt window:              median ${bare_median} ms  (${bare_ms[*]})"
echo "bare window, one text line:  median ${text_median} ms  (${text_ms[*]})"
echo "Color Name Maker:            median ${program_median} ms  (${program_ms[*]})"
echo "ratio to the bare window:    ${ratio} (target <= ${target})"
echo "ratio to the one-line one:   $(ratio "$program_median" "$text_median")"
awk -v r="$ratio" -v t="$target" 'BEGIN { exit !(r <= t) }'
