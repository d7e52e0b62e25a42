# The web page's build, shared by scripts/test, scripts/run and scripts/release.
# Needs scripts/lib/packages.sh (ensure_packages).
source "$(dirname "${BASH_SOURCE[0]}")/presets.sh"

# The page's file name in its build tree.
WEB_PAGE_IN_BUILD=src/ui/web/KestruneColorNameMaker-1.0.0.html
# axe-core, the accessibility checker the page's tests run, from npm.
WEB_AXE_VERSION=4.10.2

# Builds the web page of the checkout $1 with its configure preset $2 (web,
# or release-web), into that preset's tree. Where emscripten's own cache is
# not writable (not root), it builds its system libraries into
# $1/build/emscripten-cache.
build_web_page() {
  local source=$1 preset=$2
  if [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE="$source/build/emscripten-cache"
  fi
  configure_preset "$source" "$preset" || return
  (cd "$source" && cmake --build --preset "$preset" -j"${KESTRUNE_JOBS:-$(nproc)}")
}

# Installs the page's test-only tools from npm into $1 (a build tree), once;
# prints where axe.min.js is.
install_web_test_tools() {
  local tools=$1
  if [ ! -f "$tools/node_modules/axe-core/axe.min.js" ]; then
    command -v npm >/dev/null || ensure_packages npm
    npm install --prefix "$tools" --no-save --no-audit --no-fund --silent "axe-core@$WEB_AXE_VERSION" >/dev/null
  fi
  echo "$tools/node_modules/axe-core/axe.min.js"
}
