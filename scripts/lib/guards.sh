# The guards that stay beside the tests, each in a build tree of its own:
# the fuzz targets (clang's libFuzzer), each run for a short fixed time from
# its seed corpus, and the host tests (core, ui, the Linux program offscreen
# and on X) built under AddressSanitizer and UndefinedBehaviorSanitizer.
# The X tests need the virtual display that scripts/test starts, and clang
# (FUZZ_PACKAGES) is installed by scripts/test's one question.

# Usage: run_guards ROOT JOBS (with scripts/lib/presets.sh sourced)
run_guards() {
  local root=$1 jobs=$2
  configure_preset "$root" fuzz >/dev/null
  (cd "$root" && cmake --build --preset fuzz -j"$jobs")
  bash "$root/tests/fuzz/run_fuzzers.sh" "$root/build/fuzz" "${KESTRUNE_FUZZ_SECONDS:-5}"

  # The sanitizers' tree (CMakePresets.json): few optimisations and line
  # tables, so that it builds in half the time and a report names the lines.
  configure_preset "$root" sanitize >/dev/null
  (cd "$root" && cmake --build --preset sanitize -j"$jobs" && ctest --preset sanitize -j"$jobs")
}
