# The web page's build, shared by scripts/test, scripts/run and scripts/release.
# Needs scripts/lib/packages.sh (ensure_packages).

# Builds the web page in $1/build/web (emcmake cmake) and, with a second
# argument "tests", installs the test-only tools from npm into
# $1/build/web-test-tools. Where emscripten's own cache is not writable
# (not root), it builds its system libraries into the build tree.
WEB_AXE_VERSION=4.10.2
prepare_web_build() {
  local root=$1 jobs
  jobs=$(nproc)
  if [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE="$root/build/emscripten-cache"
  fi
  emcmake cmake -S "$root" -B "$root/build/web" -DKESTRUNE_WERROR=ON -DKESTRUNE_BUILD_TESTS=OFF >/dev/null
  cmake --build "$root/build/web" -j"$jobs"
  if [ "${2:-}" = tests ] && [ ! -f "$root/build/web-test-tools/node_modules/axe-core/axe.min.js" ]; then
    command -v npm >/dev/null || ensure_packages npm
    npm install --prefix "$root/build/web-test-tools" --no-save --no-audit --no-fund --silent \
      "axe-core@$WEB_AXE_VERSION" >/dev/null
  fi
}
# Where the web build puts the page.
web_page_path() {
  echo "$1/build/web/src/ui/web/KestruneColorNameMaker-1.0.0.html"
}
