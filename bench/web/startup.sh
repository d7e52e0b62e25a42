#!/usr/bin/env bash
# Start-up benchmark of the web page in headless Chromium, by hand:
#   bench/web/startup.sh [RUNS]
# Builds the page and the core's legend writer, then opens in turn a bare
# page with one line of text, a direct page with the same 11 elements and no
# WebAssembly, and the page, RUNS rounds (at least 15, default 21) after a
# warm-up round, the order rotating. Prints the milliseconds from navigation
# until each had painted its whole window (a mark of the page's own), the
# page's ratios to both (median of the rounds' ratios, with quartiles and
# extremes), and the medians of the page's steps on the way.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/web.sh"
runs=${1:-21}
[[ "$runs" =~ ^[0-9]+$ ]] && ((runs >= 15)) || { echo "usage: startup.sh [RUNS], RUNS at least 15" >&2; exit 2; }

ensure_packages "${HOST_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
build_web_page "$root" "$root/build/web" >/dev/null
cmake -S "$root" -B "$root/build/bench-web" -DKESTRUNE_BUILD_QT=OFF \
  -DKESTRUNE_WEB_PAGE="$root/build/web/$WEB_PAGE_IN_BUILD" >/dev/null
cmake --build "$root/build/bench-web" --target legend_picture -j"$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
KESTRUNE_WEB_PAGE="$root/build/web/$WEB_PAGE_IN_BUILD" \
  KESTRUNE_LEGEND_PICTURE="$root/build/bench-web/tests/ui/web/legend_picture" \
  /usr/bin/python3 "$root/bench/web/startup.py" "$runs" "$work"
