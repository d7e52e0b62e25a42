# The web page's build, shared by scripts/test, scripts/run and scripts/release.
# Needs scripts/lib/packages.sh (ensure_packages).
source "$(dirname "${BASH_SOURCE[0]}")/version.sh"

# The page's file name in its build tree, named by the release's version.
WEB_PAGE_IN_BUILD=src/ui/web/KestruneColorNameMaker-$(release_version "$(dirname "${BASH_SOURCE[0]}")/../..").html
# axe-core, the accessibility checker the page's tests run, from npm.
WEB_AXE_VERSION=4.10.2

# Builds the web page from the source tree $1 in the build tree $2 (emcmake
# cmake). emscripten builds its system libraries, once, into
# $1/build/emscripten-cache: never into its own cache under /usr, which is
# the system's.
build_web_page() {
  local source=$1 build=$2
  export EM_CACHE="$source/build/emscripten-cache"
  mkdir -p "$build"
  # emcmake names the command it runs on its error output; only a failure shows.
  emcmake cmake -S "$source" -B "$build" -DKESTRUNE_WERROR=ON -DKESTRUNE_BUILD_TESTS=OFF >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; return 1; }
  cmake --build "$build" -j"${KESTRUNE_JOBS:-$(nproc)}"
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
