# A virtual X display and a Wine prefix of our own, for running the Windows
# program and its tests. Both go away when the calling script exits. Their
# temporary folders are made in TMPDIR (else /tmp).

# Starts Xvfb on a free display and exports DISPLAY. Xvfb picks the number
# itself and tells it, so runs started at the same moment never race for one
# display.
start_virtual_display() {
  local number_file number="" i
  number_file=$(mktemp -p "${TMPDIR:-/tmp}") || return
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  KESTRUNE_XVFB_PID=$!
  for i in $(seq 1 200); do
    number=$(tr -dc '0-9' <"$number_file")
    [ -n "$number" ] && break
    kill -0 "$KESTRUNE_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$number_file"
  if [ -z "$number" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":${number}"
  for i in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "Xvfb did not answer on ${DISPLAY}" >&2
  return 1
}

stop_virtual_display() {
  if [ -n "${KESTRUNE_XVFB_PID:-}" ]; then
    kill "$KESTRUNE_XVFB_PID" 2>/dev/null || true
    wait "$KESTRUNE_XVFB_PID" 2>/dev/null || true
  fi
}

# A fresh Wine prefix in a temporary folder, quiet and without the offers
# to install Mono and Gecko. Given a winecfg version name (winxp, win7,
# win10, ...), it reports that Windows version; else Wine's default.
# Where KESTRUNE_WINE_PREFIX_CACHE names a folder (scripts/test: build/
# wine-prefixes), the prefix is a copy of one made there once and kept
# untouched: a copy takes a fraction of a second, a new prefix about 10 s.
prepare_wine_prefix() {
  export WINEPREFIX
  WINEPREFIX=$(mktemp -d -p "${TMPDIR:-/tmp}" kestrune-wine.XXXXXX) || return
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  if [ -n "${KESTRUNE_WINE_PREFIX_CACHE:-}" ]; then
    copy_wine_prefix "$(cached_wine_prefix "${1:-}")" "$WINEPREFIX"
  else
    make_wine_prefix "$WINEPREFIX" "${1:-}"
  fi
}

# prepare_wine_prefix started now, on its own, while the caller goes on (a
# build): WINEPREFIX is exported at once; the prefix is made, and Wine kept
# up in it (keep_wine_up), by the time wait_for_wine_prefix returns. Its
# output, and that of Wine's services, goes to the file $2.
start_wine_prefix() {
  local version=${1:-} log=$2
  export WINEPREFIX
  WINEPREFIX=$(mktemp -d -p "${TMPDIR:-/tmp}" kestrune-wine.XXXXXX) || return
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  KESTRUNE_WINE_KEEPER_FILE=$(mktemp -p "${TMPDIR:-/tmp}" kestrune-wine-keeper.XXXXXX) || return
  (
    if [ -n "${KESTRUNE_WINE_PREFIX_CACHE:-}" ]; then
      copy_wine_prefix "$(cached_wine_prefix "$version")" "$WINEPREFIX"
    else
      make_wine_prefix "$WINEPREFIX" "$version"
    fi && keep_wine_up && echo "${KESTRUNE_WINE_KEEPERS[@]}" >"$KESTRUNE_WINE_KEEPER_FILE"
  ) >"$log" 2>&1 </dev/null &
  KESTRUNE_WINE_PREFIX_MAKER=$!
}
# Waits for the prefix that start_wine_prefix began; fails as it failed.
wait_for_wine_prefix() {
  wait "$KESTRUNE_WINE_PREFIX_MAKER" || return
  read -r -a KESTRUNE_WINE_KEEPERS <"$KESTRUNE_WINE_KEEPER_FILE" || return
  rm -f "$KESTRUNE_WINE_KEEPER_FILE"
}

# Starts Wine's services (services.exe, explorer, winedevice, plugplay,
# rpcss...) in WINEPREFIX and keeps them, and Wine's server, up until
# stop_keeping_wine_up. The first Wine program in a prefix starts them, and
# they inherit its output and hold it until the server ends; a test's
# program doing so would count as running until then (CTest waits for the
# end of a test's output). So the first program is this one: a command
# prompt waiting for a key that never comes, its output where the caller's
# goes. Its pid is added to KESTRUNE_WINE_KEEPERS. (Not `wineserver
# --persistent`: a server kept up by itself never ends, and the tests that
# wait for it to end would wait for ever; they work in a prefix of their
# own, tests/ui/win32/own_wine_prefix.sh.)
keep_wine_up() {
  local fifo key
  fifo=$(mktemp -u -p "${TMPDIR:-/tmp}" kestrune-wine-key.XXXXXX) || return
  mkfifo "$fifo" || return
  # Opened for reading and writing: never at its end, never blocking.
  exec {key}<>"$fifo"
  rm -f "$fifo"
  wine cmd.exe /c pause <&"$key" &
  KESTRUNE_WINE_KEEPERS+=($!)
  exec {key}>&-
  # Returns once the services run.
  wine cmd.exe /c exit </dev/null
}
KESTRUNE_WINE_KEEPERS=()
# Ends what keep_wine_up started, by their pids; Wine's servers and services
# end by themselves then.
stop_keeping_wine_up() {
  local keeper
  for keeper in "${KESTRUNE_WINE_KEEPERS[@]}"; do kill "$keeper" 2>/dev/null || true; done
  KESTRUNE_WINE_KEEPERS=()
}

# make_wine_prefix FOLDER [VERSION]: a new prefix in FOLDER.
make_wine_prefix() {
  WINEPREFIX=$1 wineboot --init >/dev/null 2>&1 || return
  WINEPREFIX=$1 wineserver --wait || return
  [ -n "${2:-}" ] || return 0
  WINEPREFIX=$1 winecfg -v "$2" || return
  WINEPREFIX=$1 wineserver --wait
}

copy_wine_prefix() { cp -a "$1/." "$2/"; }

# The folder of the kept prefix reporting VERSION (Wine's default if none)
# in KESTRUNE_WINE_PREFIX_CACHE, made when missing. It is reused while it
# fits: its name holds a checksum of Wine's version, of how it is made and
# of the DLL overrides, and only a prefix made to the end has its mark.
cached_wine_prefix() {
  local version=${1:-} cache=$KESTRUNE_WINE_PREFIX_CACHE key folder making
  key=$({ wine --version; declare -f make_wine_prefix; echo "$WINEDLLOVERRIDES $version"; } | sha256sum | cut -c1-16)
  folder=$cache/${version:-default}-$key
  if [ ! -f "$folder/kestrune-prefix-made" ] || [ ! -f "$folder/system.reg" ]; then
    mkdir -p "$cache" || return
    making=$(mktemp -d -p "$cache" making.XXXXXX) || return
    make_wine_prefix "$making" "$version" >&2 && touch "$making/kestrune-prefix-made" || { rm -rf "$making"; return 1; }
    # Prefixes of this version made otherwise, or by an older Wine, go.
    rm -rf "$cache/${version:-default}-"*
    mv -T "$making" "$folder" 2>/dev/null || rm -rf "$making"
  fi
  echo "$folder"
}

# More prefixes beside the prepared one, one for each winecfg version name
# given, each reporting that Windows version: copies of the prepared prefix
# (or of the kept prefix of that version), much quicker than new ones. Each
# is exported as KESTRUNE_WINE_PREFIX_NAME (e.g. KESTRUNE_WINE_PREFIX_WINXP)
# and goes away with the desktop.
prepare_more_wine_prefixes() {
  local version prefix variable setters=() setter made=()
  for version in "$@"; do
    prefix=$(mktemp -d -p "${TMPDIR:-/tmp}" "kestrune-wine-${version}.XXXXXX")
    KESTRUNE_MORE_WINE_PREFIXES+=("$prefix")
    variable=KESTRUNE_WINE_PREFIX_${version^^}
    export "$variable=$prefix"
    if [ -n "${KESTRUNE_WINE_PREFIX_CACHE:-}" ]; then
      copy_wine_prefix "$(cached_wine_prefix "$version")" "$prefix" || return
      continue
    fi
    cp -a "$WINEPREFIX/." "$prefix/"
    WINEPREFIX=$prefix winecfg -v "$version" &
    setters+=($!)
    made+=("$prefix")
  done
  # Only these: a bare wait would also wait for Xvfb.
  for setter in "${setters[@]}"; do wait "$setter"; done
  for prefix in "${made[@]}"; do WINEPREFIX=$prefix wineserver --wait; done
  # Their services too start before the tests (keep_wine_up).
  for prefix in "${KESTRUNE_MORE_WINE_PREFIXES[@]}"; do WINEPREFIX=$prefix keep_wine_up || return; done
}
KESTRUNE_MORE_WINE_PREFIXES=()

# Puts Wine's own Marlett font, which draws the caption buttons (minimise,
# maximise, close) of the windows Wine frames itself, as in its desktop,
# into the prefix's Fonts folder. Debian's Wine 8 looks for its own fonts at
# "Z:\usr\share\wine\../fonts", a path its NtCreateFile refuses
# (WINEDEBUG=+file shows it), so it never loads them from
# /usr/share/wine/fonts and draws those glyphs as the letters "0 1 r".
give_wine_marlett() {
  local marlett=/usr/share/wine/fonts/marlett.ttf
  [ -f "$marlett" ] || { echo "no $marlett (package fonts-wine)"; return 1; }
  cp "$marlett" "$WINEPREFIX/drive_c/windows/Fonts/"
}

# Has Wine draw Arial with Liberation Sans, which has Arial's widths, for
# the README's picture: Wine otherwise takes whatever face the machine
# answers for Arial, which may be wider. The tests keep Wine's own.
give_wine_arial_widths() {
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f || return
  wineserver --wait
}

# Has Wine lay text out with a font's hinted widths, as Windows does: at
# small sizes a TrueType font's own instructions set each letter's width
# (at 11 pixels Liberation Sans makes "m" 8 pixels wide and "k" 5, where
# rounding its outline's widths gives 9 and 6). FreeType's default
# interpreter (version 40) skips that horizontal hinting and rounds, so
# lines come out a few pixels wider than on Windows and wrap sooner; the
# classic interpreter (35) runs the instructions. For the README's picture:
# the tests keep FreeType's default. It reaches the Wine processes started
# after it (FreeType reads it as it starts).
give_wine_hinted_widths() { export FREETYPE_PROPERTIES=truetype:interpreter-version=35; }

stop_desktop() {
  local prefix
  stop_keeping_wine_up
  rm -f "${KESTRUNE_WINE_KEEPER_FILE:-}"
  for prefix in "${WINEPREFIX:-}" "${KESTRUNE_MORE_WINE_PREFIXES[@]}"; do
    if [ -n "$prefix" ] && [ -d "$prefix" ]; then
      WINEPREFIX=$prefix wineserver --kill >/dev/null 2>&1 || true
      rm -rf "$prefix"
    fi
  done
  stop_virtual_display
}
