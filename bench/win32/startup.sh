#!/usr/bin/env bash
# Start-up benchmark of the Windows program under Wine, by hand:
#   bench/win32/startup.sh [runs]
# Times from process start until the window is on the screen, for the
# program and for a bare Win32 window built alongside (plain, and with the
# program's manifest and Common Controls 6 loaded), on a fresh Xvfb and
# Wine prefix; prints the medians, their ratio, the program file's size and
# the program's peak memory.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/packages.sh"
source "$root/scripts/lib/desktop.sh"
runs=${1:-15}

ensure_packages "${WINDOWS_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}" cmake
cmake -S "$root" -B "$root/build/win32" --toolchain "$root/cmake/mingw-i686.cmake" -DKESTRUNE_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/win32" -j"$(nproc)" >/dev/null
program="$root/build/win32/src/ui/win32/KestruneColorNameMaker.exe"
bare="$root/build/win32/bench/win32/bare_window.exe"
bare_cc6="$root/build/win32/bench/win32/bare_window_cc6.exe"

trap stop_desktop EXIT
start_virtual_display
prepare_wine_prefix

# One run: milliseconds until a visible window of that title exists; the
# peak resident memory (kB) of the process is left in PEAK_KB.
time_to_window() {
  local exe=$1 title=$2 start end pid wine_pid
  start=$(date +%s%N)
  wine "$exe" >/dev/null 2>&1 &
  wine_pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.005; done
  end=$(date +%s%N)
  sleep 0.3
  pid=$(pgrep -f "$(basename "$exe")" | head -n 1)
  PEAK_KB=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  kill "$pid" 2>/dev/null || true
  wait "$wine_pid" 2>/dev/null || true
  while pgrep -f "$(basename "$exe")" >/dev/null; do sleep 0.05; done
  echo $(((end - start) / 1000000))
}


# One warm-up run each, not counted.
time_to_window "$bare" '^Bare Window$' >/dev/null
time_to_window "$bare_cc6" '^Bare Window$' >/dev/null
time_to_window "$program" '^Kestrune \[~\] Color Name Maker$' >/dev/null
bare_times=() cc6_times=() program_times=() peaks=()
for _ in $(seq "$runs"); do
  bare_times+=("$(time_to_window "$bare" '^Bare Window$')")
  cc6_times+=("$(time_to_window "$bare_cc6" '^Bare Window$')")
  program_times+=("$(time_to_window "$program" '^Kestrune \[~\] Color Name Maker$')")
  peaks+=("$PEAK_KB")
done
ratio() { awk -v p="$1" -v b="$2" 'BEGIN {printf "%.3f", p / b}'; }
bare_median=$(printf '%s\n' "${bare_times[@]}" | median)
cc6_median=$(printf '%s\n' "${cc6_times[@]}" | median)
program_median=$(printf '%s\n' "${program_times[@]}" | median)
echo "runs each:                        $runs"
echo "bare window, median:              ${bare_median} ms   (${bare_times[*]})"
echo "bare window + manifest/CC6:       ${cc6_median} ms   (${cc6_times[*]})"
echo "program, median:                  ${program_median} ms   (${program_times[*]})"
echo "ratio program / bare:             $(ratio "$program_median" "$bare_median")"
echo "ratio program / bare with CC6:    $(ratio "$program_median" "$cc6_median")"
echo "program file:                     $(stat -c %s "$program") bytes"
echo "program peak memory:              $(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1) kB (VmHWM of the Wine process)"
