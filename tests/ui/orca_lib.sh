# A real screen reader for the tests: Orca on an X display of its own, with
# a private session bus and accessibility bus, speech-dispatcher speaking
# through espeak-ng into a file, and Orca's debug log, where every utterance
# is a "SPEECH OUTPUT: '...'" line, written a line at a time.
#
# Source it from a script that already runs on a private session bus
# (dbus-run-session); start_orca then sets DISPLAY and orca_log. Each run has
# its own HOME and XDG folders, so that runs go on in parallel.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/desktop.sh"

fail() {
  echo "FAIL: $*" >&2
  [ -n "${orca_log:-}" ] && [ -f "$orca_log" ] && { echo "--- what Orca said:" >&2; spoken >&2; }
  exit 1
}

orca_home="" orca_log="" orca_pids=() orca_mark=0

# Starts the display, a window manager, the accessibility bus and Orca, and
# waits until Orca is listening.
start_orca() {
  orca_home=$(mktemp -d -p "${TMPDIR:-/tmp}" orca-test.XXXXXX)
  export HOME=$orca_home XDG_RUNTIME_DIR=$orca_home/run XDG_CONFIG_HOME=$orca_home/config
  export XDG_DATA_HOME=$orca_home/data XDG_CACHE_HOME=$orca_home/cache
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
    "$orca_home/orca"
  chmod 700 "$XDG_RUNTIME_DIR"
  start_virtual_display || fail "no X display"
  openbox --sm-disable >/dev/null 2>&1 &
  orca_pids+=($!)
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  orca_pids+=($!)
  # espeak-ng speaks into a file: the test needs no sound card, and the file
  # shows that speech was made.
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
DefaultModule espeak-ng
AudioOutputMethod "alsa"
CONF
  cat >"$HOME/.asoundrc" <<CONF
pcm.!default { type file; slave.pcm "null"; file "$orca_home/speech.raw"; format "raw" }
CONF
  echo 'from orca import debug; debug.debugFile.reconfigure(line_buffering=True)' \
    >"$orca_home/orca/orca-customizations.py"
  orca_log=$orca_home/orca.log
  orca -u "$orca_home/orca" --debug-file="$orca_log" >"$orca_home/orca.out" 2>&1 &
  orca_pids+=($!)
  for _ in $(seq 1 200); do
    grep -q "SPEECH OUTPUT" "$orca_log" 2>/dev/null && return 0
    sleep 0.05
  done
  # Orca 43 refuses to start while another Orca of the same user runs, in
  # any session: the Orca tests hold one CTest lock, but not against other
  # runs on the machine.
  fail "Orca did not start speaking: $(cat "$orca_home/orca.out")"
}

# Ends Orca (which ignores SIGTERM), the speech-dispatcher it started, the
# accessibility bus, the window manager and the display, by their pids.
stop_orca() {
  local pid
  for pid in "${orca_pids[@]}"; do
    # The speech server Orca's session started runs as Orca's child's child.
    for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do kill -9 "$child" 2>/dev/null || true; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  orca_pids=()
  stop_virtual_display
  [ -n "$orca_home" ] && rm -rf "$orca_home"
}

# The utterances of Orca's log lines ("SPEECH OUTPUT: 'text' {voice}").
utterances() { sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *\[*{'.*/\1/p"; }
# Everything Orca said so far, an utterance a line.
spoken() { utterances <"$orca_log"; }

# Marks the log: what Orca says after this is what `said_since_mark` reads.
mark() { orca_mark=$(wc -l <"$orca_log"); }
said_since_mark() { tail -n +"$((orca_mark + 1))" "$orca_log" | utterances; }

# Waits until Orca has said TEXT (a fixed string) since the mark, up to
# 15 s: on a busy machine of 2 cores Orca has been seen to take more than
# 5 s to present a window that just opened.
expect_said() {  # TEXT [WHAT]
  for _ in $(seq 1 300); do
    said_since_mark | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  echo "--- said since the step:" >&2
  said_since_mark >&2
  fail "${2:-a step}: Orca did not say: $1"
}
