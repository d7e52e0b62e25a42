# Installs the Debian packages named in the arguments that are not installed
# yet, after saying which, by group and what for, and asking. In CI
# (CI=true) it asks nothing; with no terminal to ask on it installs nothing
# and says how to. Packages ending in :i386 turn on the i386 architecture
# first. apt-get runs as root, through sudo when this is not root, waits
# for another apt to finish, and shows its progress. All it says goes to
# standard error, so that it may run inside $(...).
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  {
    echo "This needs Debian packages that are not installed yet:"
    describe_packages "${missing[@]}"
    local add_i386=no
    if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
      add_i386=yes
      echo "The :i386 ones are 32-bit packages: first dpkg --add-architecture i386 lets apt install them."
    fi
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
      command -v sudo >/dev/null ||
        { echo "Installing them needs root, and there is no sudo: run this as root, or install them yourself."; return 1; }
      as_root=(sudo)
      echo "Installing them needs root: apt-get runs through sudo, which may ask for your password."
    fi
    if [ "${CI:-}" = true ]; then
      echo "In CI (CI=true): installing them without asking."
    elif [ -t 0 ]; then
      local answer
      read -r -p "Install them with apt-get now? [Y/n] " answer
      case "$answer" in
        "" | [Yy]*) ;;
        *) echo "Nothing installed. To install them yourself: sudo apt-get install ${missing[*]}"; return 1 ;;
      esac
    else
      echo "There is no terminal to ask on, so nothing is installed. Install them yourself"
      echo "(sudo apt-get install ${missing[*]}), or run this with CI=true to install them without asking."
      return 1
    fi
    if [ "$add_i386" = yes ]; then
      echo "Adding the i386 architecture (dpkg --add-architecture i386)..."
      "${as_root[@]}" dpkg --add-architecture i386 || return
    fi
    echo "Updating apt's package lists..."
    apt_update "${as_root[@]}" || return
    echo "Installing ${missing[*]}..."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$APT_LOCK_SECONDS" \
      install -y "${missing[@]}" || return
  } >&2
}

# How long apt-get waits for another apt or dpkg to let go of its lock.
APT_LOCK_SECONDS=600

# Says for each package group which of the packages given it holds, and what
# the group is for.
describe_packages() {
  local entry group purpose pkg listed=() of_group
  for entry in "${PACKAGE_GROUPS[@]}"; do
    group=${entry%%:*} purpose=${entry#*:}
    local -n members=$group
    of_group=()
    for pkg in "$@"; do
      printf '%s\n' "${listed[@]}" | grep -qxF -- "$pkg" && continue
      printf '%s\n' "${members[@]}" | grep -qxF -- "$pkg" && of_group+=("$pkg") && listed+=("$pkg")
    done
    unset -n members
    [ ${#of_group[@]} -eq 0 ] || echo "  for ${purpose}: ${of_group[*]}"
  done
  of_group=()
  for pkg in "$@"; do
    printf '%s\n' "${listed[@]}" | grep -qxF -- "$pkg" || of_group+=("$pkg")
  done
  [ ${#of_group[@]} -eq 0 ] || echo "  for this script itself: ${of_group[*]}"
}

# apt-get update, as root through the command given first (sudo, or
# nothing). Unlike install, update does not wait for the lock of the
# package lists that another apt holds: it is tried again, every 5 s.
apt_update() {
  local errors status waited=0
  errors=$(mktemp) || return
  while :; do
    status=0
    "$@" apt-get -o DPkg::Lock::Timeout="$APT_LOCK_SECONDS" update 2>"$errors" || status=$?
    if [ "$status" = 0 ] || ! grep -q 'Could not get lock' "$errors" || [ "$waited" -ge "$APT_LOCK_SECONDS" ]; then
      cat "$errors"
      rm -f "$errors"
      return "$status"
    fi
    [ "$waited" != 0 ] || echo "Another apt is updating the package lists: waiting for it..."
    sleep 5
    waited=$((waited + 5))
  done
}

# What the host build and its tests need (zlib: the icon generator writes
# PNG; dpkg-buildflags, in dpkg-dev: Debian's hardening flags; Pillow: the
# tests' reader of the PNG files).
HOST_PACKAGES=(cmake g++ make googletest zlib1g-dev dpkg-dev python3-pil)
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
# menu entry and metainfo, unzip to read the zip, debootstrap to make the
# minimal Debian 12 the package is installed into, and hardening-check
# (devscripts) to see the program built as Debian hardens its own.
RELEASE_TEST_PACKAGES=(desktop-file-utils appstream unzip debootstrap devscripts)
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
# npm, which fetches the page's accessibility checker (scripts/lib/web.sh).
WEB_TEST_TOOL_PACKAGES=(npm)
# The tests that hear the Linux program and the page through Orca, the real
# screen reader: Orca, its speech server speaking through espeak-ng into a
# file, a window manager for Orca to follow the active window, and Firefox
# ESR for the page (driven by npm's puppeteer-core, see scripts/lib/web.sh).
ORCA_TEST_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox at-spi2-core dbus-daemon
  xvfb xdotool firefox-esr)

# Each group, with what it is for, as ensure_packages tells it.
PACKAGE_GROUPS=(
  "HOST_PACKAGES:the Linux build and its tests"
  "QT_PACKAGES:the Linux desktop program (Qt 6)"
  "WINDOWS_BUILD_PACKAGES:building the Windows program (MinGW-w64)"
  "WINDOWS_PACKAGES:running the Windows program (Wine)"
  "SCREENSHOT_PACKAGES:taking pictures of a window on a virtual display"
  "DESKTOP_TEST_PACKAGES:the tests of the real windows on a virtual display"
  "ACCESSIBILITY_TEST_PACKAGES:the test that reads the window as a screen reader does"
  "RELEASE_PACKAGES:the release's zip and Debian package"
  "RELEASE_TEST_PACKAGES:the release test"
  "WEB_PACKAGES:the web page (emscripten)"
  "WEB_TEST_PACKAGES:the web page's tests in headless Chromium"
  "WEB_TEST_TOOL_PACKAGES:fetching the web page's accessibility checker"
  "ORCA_TEST_PACKAGES:the tests that hear the program and the page through Orca"
)

