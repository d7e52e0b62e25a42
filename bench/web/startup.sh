#!/usr/bin/env bash
# Start-up benchmark of the web page in headless Chromium, by hand:
#   bench/web/startup.sh [RUNS]
# Builds the page and the core's legend writer, then opens in turn, from
# file://, a bare page with one line of text, a direct page with the same 11
# elements and the legend's pixels but no WebAssembly, the same with the
# legend left blank, and the page; RUNS rounds (at least 15, default 61)
# after a warm-up round, in a seeded random order with a pause between
# loads (bench/lib.sh). Each marks when it has painted
# its whole window (fonts ready, legend drawn). Prints the milliseconds from
# navigation to that mark, the page's ratios to the others round by round
# (median, quartiles, extremes, and the median's 95 % bootstrap interval),
# the medians of each page's steps on the way, and the machine's load
# before and after the rounds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/web.sh"
runs=${1:-61}
[[ "$runs" =~ ^[0-9]+$ ]] && ((runs >= 15)) || { echo "usage: startup.sh [RUNS], RUNS at least 15" >&2; exit 2; }

ensure_packages "${HOST_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
build_web_page "$root" web >/dev/null
cmake -S "$root" -B "$root/build/bench-web" -DKESTRUNE_BUILD_QT=OFF \
  -DKESTRUNE_WEB_PAGE="$root/build/web/$WEB_PAGE_IN_BUILD" >/dev/null
cmake --build "$root/build/bench-web" --target legend_picture -j"${KESTRUNE_JOBS:-$(nproc)}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$root/bench/lib.sh"
load_before=$(print_load "before the rounds")
BENCH_SEED=$bench_seed BENCH_PAUSE=$bench_pause KESTRUNE_WEB_PAGE="$root/build/web/$WEB_PAGE_IN_BUILD" \
  KESTRUNE_LEGEND_PICTURE="$root/build/bench-web/tests/ui/web/legend_picture" \
  /usr/bin/python3 "$root/bench/web/startup.py" "$runs" "$work" >"$work/steps"
load_after=$(print_load "after the rounds")

declare -A labels=(
  [bare]="bare page, one line of text"
  [direct]="direct page, no WebAssembly"
  [blank]="direct page, legend left blank"
  [page]="the page"
)
echo "$runs rounds, $(head -n 1 "$work/steps")"
bench_order_line
echo "$load_before"
echo "$load_after"
echo
echo "whole window painted, ms from navigation: median [quartiles] (min - max)"
for name in bare direct blank page; do
  printf '  %-46s %s\n' "${labels[$name]}" "$(spread %.1f <"$work/$name.painted")"
done
echo "ratios, round by round: median [quartiles] (min - max), and the median's 95 % bootstrap interval"
for name in direct blank bare; do
  ratio_line "page / ${labels[$name]}" "$work/page.painted" "$work/$name.painted"
done
tail -n +2 "$work/steps"
