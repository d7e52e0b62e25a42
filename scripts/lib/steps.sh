# A script's steps, each told in one line ("Building the Linux program..."),
# with the tools' own output kept in a log that is shown only when the step
# fails.

# run_step LOG MESSAGE COMMAND [ARGUMENT...]
# Says MESSAGE, runs COMMAND (a program or a shell function) with its output
# into LOG, and fails showing LOG if COMMAND fails. COMMAND runs in this
# shell, so that what it exports stays; set -e does not reach inside it, so
# a shell function given here returns at its first failure by itself
# (`|| return`).
run_step() {
  local log=$1 message=$2 status=0
  shift 2
  echo "$message..."
  mkdir -p "$(dirname "$log")"
  "$@" >"$log" 2>&1 </dev/null || status=$?
  if [ "$status" != 0 ]; then
    echo "Failed (status $status): ${message}. Its output, kept in $log:" >&2
    cat "$log" >&2
    return "$status"
  fi
}

# The number of compile jobs: KESTRUNE_JOBS if set, else one per processor.
build_jobs() { echo "${KESTRUNE_JOBS:-$(nproc)}"; }
