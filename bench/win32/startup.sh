#!/usr/bin/env bash
# Start-up benchmark of the Windows program under Wine, by hand:
#   bench/win32/startup.sh [RUNS]
# On an Xvfb display and a Wine prefix of its own, starts in turn the
# program's window (a benchmark build of the same window code, with a probe)
# and three floors with the same probe: a bare Win32 window; the same with
# the program's manifest and Common Controls 6 loaded; and that with one line
# of text in Arial 8.25 point bold, one of the program's fonts. RUNS rounds
# (at least 15, default 21) after a warm-up round. Each program reports when
# its window was on the screen and when it had painted everything, and ends
# itself. Prints for both moments the milliseconds from start, and the
# program's ratios to each floor (the median of the rounds' ratios, with
# quartiles and extremes).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/desktop.sh"
runs=${1:-21}
[[ "$runs" =~ ^[0-9]+$ ]] && ((runs >= 15)) || { echo "usage: startup.sh [RUNS], RUNS at least 15" >&2; exit 2; }

ensure_packages "${WINDOWS_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}" cmake
build=$root/build/win32
cmake -S "$root" -B "$build" --toolchain "$root/cmake/mingw-i686.cmake" -DKESTRUNE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
bench=$build/bench/win32

work=$(mktemp -d)
trap 'rm -rf "$work"; stop_desktop' EXIT
source "$root/bench/lib.sh"
start_virtual_display
prepare_wine_prefix
# Wine's server stays up for the whole run (stop_desktop ends it), so that
# no start pays for starting it again after a pause.
wineserver -p

run_bare() { run_probed bare wine "$bench/bare_window.exe"; }
run_cc6() { run_probed cc6 wine "$bench/bare_window_cc6.exe"; }
run_text() { run_probed text wine "$bench/bare_window_cc6_text.exe"; }
run_program() { run_probed program wine "$bench/program_probe.exe"; }
run_rounds "$runs" bare cc6 text program

declare -A labels=(
  [bare]="bare Win32 window"
  [cc6]="bare window + Common Controls 6"
  [text]="bare window + CC6 + one line of text"
  [program]="Kestrune Color Name Maker"
)
echo "$runs rounds, Wine $(wine --version | tr -d '\r'), $(nproc) cores"
print_moment shown program labels "bare cc6 text"
print_moment painted program labels "bare cc6 text"
echo
echo "program file: $(stat -c %s "$build/src/ui/win32/KestruneColorNameMaker.exe") bytes"
echo "program's peak memory: $(sort -n "$work/program.peak" | tail -n 1) kB (peak working set under Wine)"
