#!/usr/bin/env bash
# Start-up benchmark of the Linux program, by hand:
#   bench/qt/startup.sh [--wayland] BUILD_DIR [RUNS]
# BUILD_DIR is a build of this machine (build/host after scripts/test or
# scripts/run). On an Xvfb display of its own, with Qt's xcb platform (with
# --wayland: on a headless sway of its own, with Qt's Wayland platform and
# a session bus on which the real desktop portal answers the program),
# starts in turn the program's window (a benchmark build of the same window
# code, with a probe), its direct peer (the same window and widgets written
# out by hand) and two floors, all with the same probe: a bare Qt window of
# the same size, and the same with one line of text in Arial 8.25 point
# bold, one of the program's fonts. RUNS rounds (at least 15, default 61)
# after a warm-up round, in a seeded random order with a pause between
# starts (bench/lib.sh). Each reports when its window was on the screen and
# when it had painted it, and its maximum resident set, and ends itself.
# Prints for both moments the milliseconds from start and the ratios of the
# rounds (program to peer, program and peer to each floor) with the
# bootstrap interval of their median, then each one's peak memory, and the
# machine's load before and after the rounds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
wayland=no
[ "${1:-}" != --wayland ] || { wayland=yes && shift; }
build=${1:?usage: startup.sh [--wayland] BUILD_DIR [RUNS]}
runs=${2:-61}
[[ "$runs" =~ ^[0-9]+$ ]] && ((runs >= 15)) || { echo "usage: startup.sh BUILD_DIR [RUNS], RUNS at least 15" >&2; exit 2; }
cmake -D KESTRUNE_BUILD_BENCH=ON "$build" >/dev/null
cmake --build "$build" --target bare_qt_window qt_peer_window qt_program_probe -j"${KESTRUNE_JOBS:-$(nproc)}" >/dev/null
bench=$build/bench/qt

source "$root/scripts/lib/desktop.sh"
work=$(mktemp -d)
source "$root/bench/lib.sh"
launch=()  # what each start goes through
if [ "$wayland" = yes ]; then
  source "$root/tests/ui/qt/wayland_lib.sh"
  trap 'rm -rf "$work"; stop_wayland' EXIT
  start_wayland
  start_session_bus org.freedesktop.portal.Desktop org.freedesktop.impl.portal.desktop.gtk \
    org.freedesktop.impl.portal.PermissionStore ca.desrt.dconf -- XDG_CURRENT_DESKTOP=GNOME
  wayland_client_command QT_QPA_PLATFORM=wayland
  launch=("${ON_WAYLAND[@]}")
else
  trap 'rm -rf "$work"; stop_virtual_display' EXIT
  start_virtual_display
  export QT_QPA_PLATFORM=xcb
fi

run_bare() { run_probed bare "${launch[@]}" "$bench/bare_qt_window"; }
run_text() { run_probed text "${launch[@]}" "$bench/bare_qt_window" --with-text; }
run_peer() { run_probed peer "${launch[@]}" "$bench/qt_peer_window"; }
run_program() { run_probed program "${launch[@]}" "$bench/qt_program_probe"; }
load_before=$(print_load "before the rounds")
run_rounds "$runs" bare text peer program
load_after=$(print_load "after the rounds")

declare -A labels=(
  [bare]="bare Qt window"
  [text]="bare Qt window + one line of text"
  [peer]="peer: the same widgets, by hand"
  [program]="Kestrune Color Name Maker"
)
[ "$wayland" = no ] || echo "On Wayland (headless sway, the desktop portal on the session bus)"
echo "$runs rounds after a warm-up round, Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), $(nproc) cores"
bench_order_line
echo "$load_before"
echo "$load_after"
print_moment shown program peer labels "bare text"
print_moment painted program peer labels "bare text"
print_memory "maximum resident set" labels "bare text peer program"
