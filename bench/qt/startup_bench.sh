#!/usr/bin/env bash
# Start-up benchmark of the Linux program, by hand:
#   bench/qt/startup_bench.sh BUILD_DIR [RUNS]
# BUILD_DIR is a build of this machine (build/host after scripts/test or
# scripts/run). On an Xvfb display of its own, with Qt's xcb platform,
# starts in turn the program's window (a benchmark build of the same window
# code, with a probe) and two floors with the same probe: a bare Qt window
# of the same size, and the same with one line of text in Arial 8.25 point
# bold, one of the program's fonts. RUNS rounds (at least 15, default 21)
# after a warm-up round. Each reports when its window was on the screen and
# when it had painted it, and ends itself. Prints for both moments the
# milliseconds from start, and the program's ratios to each floor (the
# median of the rounds' ratios, with quartiles and extremes).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:?usage: startup_bench.sh BUILD_DIR [RUNS]}
runs=${2:-21}
[[ "$runs" =~ ^[0-9]+$ ]] && ((runs >= 15)) || { echo "usage: startup_bench.sh BUILD_DIR [RUNS], RUNS at least 15" >&2; exit 2; }
cmake --build "$build" --target bare_qt_window qt_program_probe -j"$(nproc)" >/dev/null
bench=$build/bench/qt

source "$root/scripts/lib/desktop.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"; stop_virtual_display' EXIT
source "$root/bench/lib.sh"
start_virtual_display
export QT_QPA_PLATFORM=xcb

run_bare() { run_probed bare "$bench/bare_qt_window"; }
run_text() { run_probed text "$bench/bare_qt_window" --with-text; }
run_program() { run_probed program "$bench/qt_program_probe"; }
run_rounds "$runs" bare text program

declare -A labels=(
  [bare]="bare Qt window"
  [text]="bare Qt window + one line of text"
  [program]="Kestrune Color Name Maker"
)
echo "$runs rounds, Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), $(nproc) cores"
print_moment shown program labels "bare text"
print_moment painted program labels "bare text"
