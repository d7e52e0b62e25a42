# For a test that changes the Wine prefix and waits for Wine's server to
# end (`wineserver --wait`) to have the change taken: it works in a copy of
# the test command's prefix, whose server scripts/test keeps up for the run,
# and the copy goes away when the test ends (own_wine_prefix_gone, to be
# called from the test's exit trap).
own_wine_prefix() {
  local prefix
  prefix=$(mktemp -d -p "${TMPDIR:-/tmp}" kestrune-wine-own.XXXXXX) || return
  cp -a "$WINEPREFIX/." "$prefix/" || { rm -rf "$prefix"; return 1; }
  export WINEPREFIX=$prefix
  OWN_WINE_PREFIX=$prefix
}
own_wine_prefix_gone() {
  [ -n "${OWN_WINE_PREFIX:-}" ] || return 0
  WINEPREFIX=$OWN_WINE_PREFIX wineserver --kill >/dev/null 2>&1 || true
  rm -rf "$OWN_WINE_PREFIX"
}
