# What the start-up benchmarks share (bench/win32/startup.sh,
# bench/qt/startup.sh): running a probed program and summing up the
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

# How long the benchmark waits between two starts, in seconds
# (BENCH_PAUSE): a start right after another program's start pays for what
# that one left the system doing, so none follows another at once.
bench_pause=${BENCH_PAUSE:-0.3}

# run_rounds RUNS NAME...: one warm-up run of each, not counted, then RUNS
# rounds of one run each, in an order drawn anew each round from bash's
# random numbers seeded with $bench_seed (the same order every run of the
# benchmark), so that none gains from its place or from whom it follows;
# $bench_pause between any two starts. Each NAME is run by the caller's
# run_NAME.
run_rounds() {
  local runs=$1 round k j swap
  shift
  local names=("$@") order
  for name in "${names[@]}"; do
    "run_$name"
    bench_wait
  done
  rm -f "$work"/*.shown "$work"/*.painted "$work"/*.peak
  RANDOM=$bench_seed
  for ((round = 0; round < runs; round++)); do
    order=("${names[@]}")
    for ((k = ${#order[@]} - 1; k > 0; k--)); do
      j=$((RANDOM % (k + 1)))
      swap=${order[k]} order[k]=${order[j]} order[j]=$swap
    done
    for name in "${order[@]}"; do
      "run_$name"
      bench_wait
    done
  done
}

# bench_wait: waits $bench_pause seconds without starting a process.
bench_wait() { read -rt "$bench_pause" -u "$bench_idle" || true; }

# bench_order_line: says how the rounds are ordered, for the top of the
# benchmark's output.
bench_order_line() {
  echo "order: drawn at random each round, seeded with $bench_seed; ${bench_pause} s between any two starts"
}

# print_load WHEN: the machine's load averages (over 1, 5 and 15 minutes)
# and its processes running, from /proc/loadavg, with WHEN ("before the
# rounds", "after the rounds"): a loaded machine spreads the times.
print_load() {
  local one five fifteen running rest
  read -r one five fifteen running rest </proc/loadavg
  echo "load $1: $one $five $fifteen (1, 5, 15 minutes), $running running, $(nproc) cores"
}

# spread FORMAT: "median [first quartile - third quartile] (min - max)" of
# the numbers on standard input.
spread() {
  sort -g | awk -v f="$1" '
    { v[NR] = $1 }
    function q(p,   h, l) { h = (NR - 1) * p + 1; l = int(h); return v[l] + (h - l) * (v[l < NR ? l + 1 : NR] - v[l]) }
    END { printf f " [" f " - " f "] (" f " - " f ")", q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
}

# How many times median_interval resamples, and where its random numbers
# (and the order of the rounds') start: the same numbers give the same
# interval, run after run.
bench_resamples=10000
bench_seed=20261218
# An interval of a ratio's median wider than this on either side tells too
# little to compare with a goal of 1.05: the benchmark warns of it.
bench_widest=0.03

# median_interval FORMAT: "low - high", the 95 % bootstrap interval of the
# median of the numbers on standard input (the rounds' ratios): the median
# of each of $bench_resamples resamplings with replacement, of as many
# numbers as there are, and the 2.5th and 97.5th percentiles of those
# medians. The random numbers are the Park-Miller generator's from
# $bench_seed, exact in any awk's arithmetic.
median_interval() {
  sort -g | awk -v resamples="$bench_resamples" -v seed="$bench_seed" '
    { v[NR] = $1 }
    # The k-th smallest of the resampled numbers, from the times each of
    # the sorted numbers was drawn.
    function kth(k,   i, seen) { for (i = 1; i <= NR; i++) { seen += drawn[i]; if (seen >= k) return v[i] } }
    END {
      state = seed
      for (r = 0; r < resamples; r++) {
        for (i = 1; i <= NR; i++) drawn[i] = 0
        for (i = 1; i <= NR; i++) {
          state = (state * 48271) % 2147483647
          drawn[int(state / 2147483647 * NR) + 1]++
        }
        print (NR % 2) ? kth((NR + 1) / 2) : (kth(NR / 2) + kth(NR / 2 + 1)) / 2
      }
    }' | sort -g | awk -v f="$1" '
    { m[NR] = $1 }
    END { printf f " - " f, m[int(NR * 0.025) + 1], m[int(NR * 0.975)] }'
}

# ratio_line LABEL A B: A's ratio to B for a moment, round by round (the
# files $work/A.MOMENT and $work/B.MOMENT, one line a round): the spread of
# the ratios and the bootstrap interval of their median, and a warning when
# that interval reaches more than $bench_widest from the median.
ratio_line() {
  local ratios=$work/ratios interval median
  paste "$2" "$3" | awk '{ printf "%.5f\n", $1 / $2 }' >"$ratios"
  interval=$(median_interval %.3f <"$ratios")
  printf '  %-46s %s  95%% interval of the median %s\n' "$1" "$(spread %.3f <"$ratios")" "$interval"
  median=$(spread %.5f <"$ratios" | cut -d' ' -f1)
  awk -v m="$median" -v i="$interval" -v w="$bench_widest" -v label="$1" 'BEGIN {
    split(i, b, " - ")
    if (m - b[1] > w || b[2] - m > w)
      printf "  WARNING: %s: the interval reaches more than %.2f from the median; run more rounds or on a quieter machine\n", label, w
  }'
}

# print_moment MOMENT PROGRAM PEER LABELS FLOORS: for MOMENT (shown or
# painted), each one's milliseconds from start; then PROGRAM's ratio to
# PEER, and PROGRAM's and PEER's ratios to each floor, round by round.
# LABELS names an associative array of NAME -> label; FLOORS lists the floors.
print_moment() {
  local moment=$1 program=$2 peer=$3 name
  local -n bench_labels=$4
  local floors=($5)
  echo
  if [ "$moment" = shown ]; then
    echo "window on the screen, ms from start: median [quartiles] (min - max)"
  else
    echo "painting finished, ms from start: median [quartiles] (min - max)"
  fi
  for name in "${floors[@]}" "$peer" "$program"; do
    printf '  %-46s %s\n' "${bench_labels[$name]}" "$(spread %.1f <"$work/$name.$moment")"
  done
  echo "ratios, round by round: median [quartiles] (min - max), and the median's 95 % bootstrap interval"
  ratio_line "program / peer" "$work/$program.$moment" "$work/$peer.$moment"
  for name in "${floors[@]}"; do
    ratio_line "program / ${bench_labels[$name]}" "$work/$program.$moment" "$work/$name.$moment"
  done
  for name in "${floors[@]}"; do
    ratio_line "peer / ${bench_labels[$name]}" "$work/$peer.$moment" "$work/$name.$moment"
  done
}

# print_memory WHAT LABELS NAMES: each one's peak memory over the rounds
# (WHAT says which measure), in kB.
print_memory() {
  local what=$1 name
  local -n memory_labels=$2
  echo
  echo "peak memory ($what), kB: median [quartiles] (min - max)"
  for name in $3; do
    printf '  %-46s %s\n' "${memory_labels[$name]}" "$(spread %.0f <"$work/$name.peak")"
  done
}
