# The guards that stay beside the tests, each in a build tree of its own:
# the fuzz targets (clang's libFuzzer), each run for a short fixed time from
# its seed corpus, and the host tests (core, ui, the Linux program offscreen
# and on X) built under AddressSanitizer and UndefinedBehaviorSanitizer.
# The X tests need the virtual display that scripts/test starts, and clang
# (FUZZ_PACKAGES) is installed by scripts/test's one question.

# Usage: run_guards ROOT JOBS
run_guards() {
  local root=$1 jobs=$2
  cmake -S "$root" -B "$root/build/fuzz" -DCMAKE_CXX_COMPILER=clang++ -DKESTRUNE_FUZZ=ON -DKESTRUNE_WERROR=ON \
    >/dev/null
  cmake --build "$root/build/fuzz" -j"$jobs"
  bash "$root/tests/fuzz/run_fuzzers.sh" "$root/build/fuzz" "${KESTRUNE_FUZZ_SECONDS:-5}"

  # Few optimisations and line tables: it builds in half the time, and a
  # report names the lines.
  cmake -S "$root" -B "$root/build/sanitize" -DKESTRUNE_SANITIZE=ON -DKESTRUNE_WERROR=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" >/dev/null
  cmake --build "$root/build/sanitize" -j"$jobs"
  UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir "$root/build/sanitize" --output-on-failure -j"$jobs"
}
