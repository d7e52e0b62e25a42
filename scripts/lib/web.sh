# The web page's build, shared by scripts/test, scripts/run and scripts/release.
# Needs scripts/lib/packages.sh (ensure_packages).
source "$(dirname "${BASH_SOURCE[0]}")/presets.sh"
source "$(dirname "${BASH_SOURCE[0]}")/version.sh"

# The page's file name in its build tree, named by the release's version.
WEB_PAGE_IN_BUILD=src/ui/web/KestruneColorNameMaker-$(release_version "$(dirname "${BASH_SOURCE[0]}")/../..").html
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
  # emcc, emar and the rest are Python scripts, which Debian's wrapper
  # starts with EMSDK_PYTHON, else the first python3 on PATH: here Debian's
  # own, which its emscripten is made for, whatever comes first on PATH (a
  # pyenv shim there added 60 ms to each of the page's steps after an edit:
  # compile, archive, index, link).
  export EMSDK_PYTHON=/usr/bin/python3
}

# The page's test-only tools from npm (WEB_TEST_NPM_PACKAGES of
# scripts/lib/packages.sh: axe-core, the accessibility checker the page's
# tests run, and puppeteer-core, which drives Firefox), in the folder $1 (a
# build tree).
# web_test_tools_wanted FOLDER: what ensure_packages is to be asked for, the
# group, when any of them is not there yet (nothing when all are).
web_test_tools_wanted() {
  local entry
  for entry in "${WEB_TEST_NPM_PACKAGES[@]}"; do
    web_npm_package_there "$1" "${entry#npm:}" || { echo WEB_TEST_NPM_PACKAGES; return; }
  done
}
# web_npm_package_there FOLDER NAME@VERSION: that version is in FOLDER.
web_npm_package_there() {
  local name=${2%@*} version=${2##*@}
  grep -qs "\"version\": \"$version\"" "$1/node_modules/$name/package.json"
}
# Where axe.min.js is in FOLDER.
web_axe_file() { echo "$1/node_modules/axe-core/axe.min.js"; }
# install_web_test_tools FOLDER: fetches them all in one npm run (npm
# removes what an earlier --no-save run put there) when any is missing,
# after ensure_packages asked for them. Run as a command of its own, not
# inside $(...), so that a failure stops the script: npm's own error is
# shown, with what to do.
install_web_test_tools() {
  local tools=$1 log=$1/npm.log packages=("${WEB_TEST_NPM_PACKAGES[@]#npm:}") package
  [ -n "$(web_test_tools_wanted "$tools")" ] || return 0
  mkdir -p "$tools" || return
  echo "Fetching ${packages[*]} (for the web page's tests) from the npm registry..."
  if ! npm install --prefix "$tools" --no-save --no-audit --no-fund "${packages[@]}" >"$log" 2>&1; then
    cat "$log" >&2
    echo "Failed: npm could not fetch ${packages[*]}, for the web page's tests, from the" >&2
    echo "registry $(npm config get registry 2>/dev/null); npm's own error is above (and in $log)." >&2
    echo "Mend what it says (the network, a proxy, the machine's CA certificates), then run this again." >&2
    return 1
  fi
  for package in "${packages[@]}"; do
    web_npm_package_there "$tools" "$package" ||
      { cat "$log" >&2; echo "Failed: npm installed $package, but it is not in $tools/node_modules" >&2; return 1; }
  done
}
