# What the start-up benchmarks share (bench/win32/startup.sh,
# bench/qt/startup_bench.sh): running a probed program and summing up the
# runs. Expects $work, a folder of the benchmark's own.

# A pipe that nobody writes to: reading it with a timeout waits without
# starting a process.
exec {bench_idle}<> <(:)

# run_probed NAME COMMAND...: runs COMMAND, which reports "shown <ns>" and
# "painted <ns>" (the system clock, nanoseconds since 1970), perhaps "peak
# <bytes>", and ends itself. Appends its milliseconds from start to shown
# and to painted to $work/NAME.shown and $work/NAME.painted, the peak (kB) to
# $work/NAME.peak. Waits at most 20 s for it to end, then ends it by its
# process id and fails.
run_probed() {
  local name=$1 start pid i out=$work/out
  shift
  start=${EPOCHREALTIME/./}
  "$@" >"$out" 2>/dev/null &
  pid=$!
  for ((i = 0; i < 2000; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    read -rt 0.01 -u "$bench_idle" || true
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" || true
    echo "$name did not end within 20 s" >&2
    return 1
  fi
  wait "$pid" || { echo "$name failed" >&2; return 1; }
  tr -d '\r' <"$out" | awk -v start="$start" -v base="$work/$name" '
    $1 == "shown" || $1 == "painted" { printf "%.2f\n", ($2 / 1000 - start) / 1000 >> (base "." $1); ++moments }
    $1 == "peak" { print int($2 / 1024) >> (base ".peak") }
    END { exit moments != 2 }' || { echo "$name did not report: $(cat "$out")" >&2; return 1; }
}

# run_rounds RUNS NAME...: one warm-up run of each, not counted, then RUNS
# rounds of one run each, the order rotating from round to round so that
# none gains from its place. Each NAME is run by the caller's run_NAME.
run_rounds() {
  local runs=$1 round k
  shift
  local names=("$@")
  for name in "${names[@]}"; do "run_$name"; done
  rm -f "$work"/*.shown "$work"/*.painted "$work"/*.peak
  for ((round = 0; round < runs; round++)); do
    for ((k = 0; k < ${#names[@]}; k++)); do "run_${names[(round + k) % ${#names[@]}]}"; done
  done
}

# spread FORMAT: "median [first quartile - third quartile] (min - max)" of
# the numbers on standard input.
spread() {
  sort -g | awk -v f="$1" '
    { v[NR] = $1 }
    function q(p,   h, l) { h = (NR - 1) * p + 1; l = int(h); return v[l] + (h - l) * (v[l < NR ? l + 1 : NR] - v[l]) }
    END { printf f " [" f " - " f "] (" f " - " f ")", q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
}

# print_moment MOMENT PROGRAM LABELS FLOORS: for MOMENT (shown or painted),
# each run's milliseconds, then PROGRAM's ratio to each floor, round by round.
# LABELS names an associative array of NAME -> label; FLOORS lists the floors.
print_moment() {
  local moment=$1 program=$2 name
  local -n bench_labels=$3
  local floors=($4)
  echo
  if [ "$moment" = shown ]; then
    echo "window on the screen, ms from start: median [quartiles] (min - max)"
  else
    echo "painting finished, ms from start: median [quartiles] (min - max)"
  fi
  for name in "${floors[@]}" "$program"; do
    printf '  %-46s %s\n' "${bench_labels[$name]}" "$(spread %.1f <"$work/$name.$moment")"
  done
  for name in "${floors[@]}"; do
    printf '  %-46s %s\n' "ratio to ${bench_labels[$name]}" \
      "$(paste "$work/$program.$moment" "$work/$name.$moment" | awk '{ printf "%.4f\n", $1 / $2 }' | spread %.3f)"
  done
}
