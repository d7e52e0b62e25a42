#!/usr/bin/env bash
# Start-up benchmark of the Windows program under Wine, by hand:
#   bench/win32/startup.sh [RUNS]
# On an Xvfb display and a Wine prefix of its own, starts in turn the
# program's window (a benchmark build of the same window code, with a probe),
# its direct peer (the same window and controls written out by hand) and
# three floors, all with the same probe: a bare Win32 window; the same with
# the program's manifest and Common Controls 6 loaded; and that with one line
# of text in Arial 8.25 point bold, one of the program's fonts. RUNS rounds
# (at least 15, default 61) after a warm-up round, in a seeded random order
# with a pause between starts (bench/lib.sh). Each program reports when
# its window was on the screen and when it had painted everything, and its
# peak working set, and ends itself. Prints for both moments the
# milliseconds from start and the ratios of the rounds (program to peer,
# program and peer to each floor) with the bootstrap interval of their
# median, then each one's peak memory, and the machine's load before and
# after the rounds.
#
# Wine's state is the same for every start: the prefix is made once, before
# the warm-up round, and Wine's server is kept up (warm) for the whole run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/desktop.sh"
source "$root/scripts/lib/presets.sh"
runs=${1:-61}
[[ "$runs" =~ ^[0-9]+$ ]] && ((runs >= 15)) || { echo "usage: startup.sh [RUNS], RUNS at least 15" >&2; exit 2; }

ensure_packages "${WINDOWS_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}" cmake
build=$root/build/win32
configure_preset "$root" windows >/dev/null
cmake -D KESTRUNE_BUILD_BENCH=ON "$build" >/dev/null
(cd "$root" && cmake --build --preset windows -j"${KESTRUNE_JOBS:-$(nproc)}") >/dev/null
bench=$build/bench/win32

work=$(mktemp -d)
trap 'rm -rf "$work"; stop_desktop' EXIT
source "$root/bench/lib.sh"
start_virtual_display
# One prefix for the whole run, made here, before any start; the starts only
# use it as they find it.
prepare_wine_prefix
# Wine's server stays up for the whole run (stop_desktop ends it), so that
# no start pays for starting it, nor for the prefix's first use: both are
# paid once, here and in the warm-up round.
wineserver -p

run_bare() { run_probed bare wine "$bench/bare_window.exe"; }
run_cc6() { run_probed cc6 wine "$bench/bare_window_cc6.exe"; }
run_text() { run_probed text wine "$bench/bare_window_cc6_text.exe"; }
run_peer() { run_probed peer wine "$bench/peer_window.exe"; }
run_program() { run_probed program wine "$bench/program_probe.exe"; }
load_before=$(print_load "before the rounds")
run_rounds "$runs" bare cc6 text peer program
load_after=$(print_load "after the rounds")

declare -A labels=(
  [bare]="bare Win32 window"
  [cc6]="bare window + Common Controls 6"
  [text]="bare window + CC6 + one line of text"
  [peer]="peer: the same controls, by hand"
  [program]="Kestrune Color Name Maker"
)
echo "$runs rounds after a warm-up round, Wine $(wine --version | tr -d '\r'), $(nproc) cores"
bench_order_line
echo "$load_before"
echo "$load_after"
echo "Wine prefix: made once for this run, before the warm-up round; no start made or reset it"
echo "Wine's server: kept up (warm) from the prefix's making to the end of the run"
print_moment shown program peer labels "bare cc6 text"
print_moment painted program peer labels "bare cc6 text"
print_memory "peak working set under Wine" labels "bare cc6 text peer program"
echo
echo "program file: $(stat -c %s "$build/src/ui/win32/KestruneColorNameMaker.exe") bytes;" \
  "peer's: $(stat -c %s "$bench/peer_window.exe") bytes"
