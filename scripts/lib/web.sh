# The web page's build, shared by scripts/test, scripts/run and scripts/release.
# Needs scripts/lib/packages.sh (ensure_packages).
source "$(dirname "${BASH_SOURCE[0]}")/presets.sh"
source "$(dirname "${BASH_SOURCE[0]}")/version.sh"

# The page's file name in its build tree, named by the release's version.
WEB_PAGE_IN_BUILD=src/ui/web/KestruneColorNameMaker-$(release_version "$(dirname "${BASH_SOURCE[0]}")/../..").html
# axe-core, the accessibility checker the page's tests run, from npm.
WEB_AXE_VERSION=4.10.2
# puppeteer-core, which drives Firefox for the test that hears the page
# through Orca (Debian has no geckodriver), from npm.
WEB_PUPPETEER_VERSION=26.3.0

# Builds the web page of the checkout $1 with its configure preset $2 (web,
# or release-web), into that preset's tree, with emscripten's cache in
# $1/build/emscripten-cache.
build_web_page() {
  local source=$1 preset=$2
  prepare_emscripten_cache "$source/build/emscripten-cache" || return
  configure_preset "$source" "$preset" || return
  (cd "$source" && cmake --build --preset "$preset" -j"${KESTRUNE_JOBS:-$(nproc)}")
}

# Exports EM_CACHE, emscripten's cache, as the folder $1 of the checkout's
# build trees: the build never takes the lock of, or writes into, the
# system's own cache under /usr. Debian's emscripten ships its system
# libraries built, in a cache it keeps frozen (FROZEN_CACHE in its config:
# it builds nothing there); $1 reads them from there, through a link to its
# sysroot, and keeps its own lock file.
prepare_emscripten_cache() {
  local cache=$1 system=/usr/share/emscripten/cache
  mkdir -p "$cache" || return
  [ -L "$cache/sysroot" ] || ln -s "$system/sysroot" "$cache/sysroot" || return
  cp "$system/sysroot_install.stamp" "$cache/" || return
  export EM_CACHE=$cache
}

# Installs the page's test-only tools from npm into $1 (a build tree), once;
# prints where axe.min.js is.
install_web_test_tools() {
  local tools=$1
  if [ ! -f "$tools/node_modules/axe-core/axe.min.js" ]; then
    command -v npm >/dev/null || ensure_packages "${WEB_TEST_TOOL_PACKAGES[@]}"
    npm install --prefix "$tools" --no-save --no-audit --no-fund --silent "axe-core@$WEB_AXE_VERSION" >/dev/null
  fi
  echo "$tools/node_modules/axe-core/axe.min.js"
}

# Installs puppeteer-core from npm into $1 (a build tree), once; prints the
# node_modules folder that holds it.
install_firefox_test_tools() {
  local tools=$1
  if [ ! -f "$tools/node_modules/puppeteer-core/package.json" ]; then
    command -v npm >/dev/null || ensure_packages "${WEB_TEST_TOOL_PACKAGES[@]}"
    npm install --prefix "$tools" --no-save --no-audit --no-fund --silent \
      "puppeteer-core@$WEB_PUPPETEER_VERSION" >/dev/null
  fi
  echo "$tools/node_modules"
}
