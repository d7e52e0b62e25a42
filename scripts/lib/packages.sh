# Installs the Debian packages named in the arguments that are not installed
# yet. Packages ending in :i386 turn on the i386 architecture first.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  echo "Installing with apt-get what this needs: ${missing[*]}..."
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# What the host build and its tests need (zlib: the icon generator writes PNG).
HOST_PACKAGES=(cmake g++ make googletest zlib1g-dev)
# The Linux desktop program: Qt 6 Widgets, its X11 platform plugin, XCB for
# reading the X settings, and the checker of its .desktop file.
QT_PACKAGES=(qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev pkg-config desktop-file-utils)
# What the Windows program needs to be built, and to be run under Wine.
WINDOWS_BUILD_PACKAGES=(g++-mingw-w64-i686 binutils-mingw-w64-i686)
WINDOWS_PACKAGES=("${WINDOWS_BUILD_PACKAGES[@]}" wine wine32:i386 fonts-liberation)
# What a picture of a window on a virtual display needs.
SCREENSHOT_PACKAGES=(xvfb xauth x11-utils xdotool imagemagick fonts-wine)
# What the tests that look at real windows and the X clipboard need, and an
# X settings manager to switch the desktop's theme.
DESKTOP_TEST_PACKAGES=(xvfb xauth x11-utils xdotool xclip imagemagick icoutils xsettingsd)
# What the test that reads the Linux window as a screen reader does needs:
# an AT-SPI client for the system's Python, the accessibility bus, and a
# session bus of its own.
ACCESSIBILITY_TEST_PACKAGES=(python3-pyatspi at-spi2-core dbus-daemon)
# What the release command needs besides the builds: the commit's time,
# the zip, the Debian package's dependencies (dpkg-shlibdeps, which CPack
# finds programs for with file) and its checker.
RELEASE_PACKAGES=(git zip dpkg-dev file lintian)
# What the release test needs besides: the checkers of the installed
# menu entry and metainfo, unzip to read the zip, and debootstrap to make
# the minimal Debian 12 the package is also installed into.
RELEASE_TEST_PACKAGES=(desktop-file-utils appstream unzip debootstrap)
# The web page: Debian's emscripten compiles it (and brings Node.js, which
# runs the page's writer at build time); rollup bundles its script's
# modules and terser minifies the script.
WEB_PACKAGES=(emscripten rollup terser)
# The fuzz targets: clang and its libFuzzer (the sanitizer build of the
# host tests uses g++).
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# What the web page's tests drive it with: headless Chromium through
# Selenium, from the system's Python, and the metric-compatible face the
# page asks for after Arial. axe-core comes from npm (see
# scripts/lib/web.sh).
WEB_TEST_PACKAGES=(chromium chromium-driver python3-selenium fonts-liberation)

