# ensure_packages GROUP_OR_PACKAGE...
# The one question of a script: installs the Debian packages that are not
# installed yet, after saying which, for what, and asking once. Each
# argument is a group of this file (HOST_PACKAGES, ...), whose purpose is
# told with its packages, or a package, told under the first group that
# holds it. npm:NAME@VERSION names a package the script then fetches from
# the npm registry itself (named only when it is not fetched yet): it is
# told and asked for here too, and the Debian package npm when there is no
# npm. In CI (CI=true) it asks nothing; with no terminal to ask on it
# installs nothing and says how to. Packages ending in :i386 turn on the
# i386 architecture first. apt-get runs as root, through sudo when this is
# not root, waits for another apt to finish, and shows its progress; if it
# fails, this says so and returns its status. All it says goes to
# standard error.
ensure_packages() {
  local arg pkg groups=() needed=() missing=() fetched=()
  for arg; do
    if [[ $arg =~ ^[A-Z0-9_]+_PACKAGES$ ]]; then
      groups+=("$arg")
      local -n members=$arg
      needed+=("${members[@]}")
      unset -n members
    else
      needed+=("$arg")
    fi
  done
  # What is installed, asked of dpkg once for all (one query a package
  # took a second for the hundred a test run names). A name without an
  # architecture is installed when any of its architectures is.
  local -A installed=()
  local line
  while read -r line; do
    installed[$line]=1
    installed[${line%%:*}]=1
  done < <(printf '%s\n' "${needed[@]}" | grep -v '^npm:' | sort -u |
    xargs -r dpkg-query -W -f='${binary:Package} ${Status}\n' 2>/dev/null |
    awk '$NF == "installed" && $(NF-1) == "ok" && $(NF-2) == "install" { print $1 }')
  for pkg in "${needed[@]}"; do
    case "$pkg" in
      npm:*) fetched+=("$pkg") ;;
      *) [ -n "${installed[$pkg]:-}" ] || missing+=("$pkg") ;;
    esac
  done
  if [ ${#fetched[@]} -gt 0 ] && ! command -v npm >/dev/null; then
    groups+=(NPM_PACKAGES)
    missing+=("${NPM_PACKAGES[@]}")
  fi
  [ ${#missing[@]} -gt 0 ] || [ ${#fetched[@]} -gt 0 ] || return 0
  # Each once, in the order first named.
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk 'NF && !seen[$0]++')
  {
    local add_i386=no as_root=() command=""
    if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
      add_i386=yes
    fi
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "This needs packages that are not installed yet, each for what it says:"
    describe_packages "${groups[*]}" "${missing[@]}" "${fetched[@]}"
    [ ${#fetched[@]} -eq 0 ] || echo "(npm:... ones come from the npm registry, fetched with npm into build/.)"
    if [ ${#missing[@]} -gt 0 ]; then
      [ "$add_i386" = no ] ||
        echo "(:i386 ones are 32-bit packages: dpkg --add-architecture i386 first lets apt install them.)"
      command=$(apt_command "${as_root[@]}" "$add_i386" "${missing[@]}")
      if [ ${#as_root[@]} -gt 0 ]; then
        command -v sudo >/dev/null || {
          echo "Installing the Debian packages needs root, and there is no sudo: as root, run"
          echo "  ${command//sudo /}"
          echo "and then this again."
          return 1
        }
        echo "Installing the Debian packages needs root: apt-get runs through sudo, which may ask for your password."
      fi
    fi
    if [ "${CI:-}" = true ]; then
      echo "In CI (CI=true): installing them without asking."
    elif [ -t 0 ]; then
      local answer
      read -r -p "Install all of them now? [Y/n] " answer
      case "$answer" in
        "" | [Yy]*) ;;
        *)
          echo "Nothing installed."
          [ -z "$command" ] || echo "To install the Debian packages yourself: $command"
          [ ${#fetched[@]} -eq 0 ] || echo "The npm packages are fetched when this runs again and you answer yes."
          return 1
          ;;
      esac
    else
      echo "There is no terminal to ask on, so nothing is installed: run this in a terminal,"
      echo "or with CI=true to install without asking."
      [ -z "$command" ] || echo "Or install the Debian packages yourself: $command"
      return 1
    fi
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$add_i386" = yes ]; then
      echo "Adding the i386 architecture (dpkg --add-architecture i386)..."
      "${as_root[@]}" dpkg --add-architecture i386 || { apt_failed "dpkg --add-architecture i386" "$command"; return 1; }
    fi
    echo "Updating apt's package lists..."
    apt_update "${as_root[@]}" || { apt_failed "apt-get update" "$command"; return 1; }
    echo "Installing ${missing[*]}..."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$APT_LOCK_SECONDS" \
      install -y "${missing[@]}" || { apt_failed "apt-get install" "$command"; return 1; }
  } >&2
}

# The command that installs the packages given, pasted as it stands: as
# root, or through sudo when $1 is sudo; $2 is yes when the i386
# architecture must be added first.
apt_command() {
  local sudo=""
  [ "$1" != sudo ] || { sudo="sudo "; shift; }
  local add_i386=$1
  shift
  [ "$add_i386" = no ] || printf '%s' "${sudo}dpkg --add-architecture i386 && "
  echo "${sudo}apt-get update && ${sudo}apt-get install $*"
}

# What to do when apt fails ($1, its command; $2 the whole command).
apt_failed() {
  echo "Failed: $1 (its own message is above). Nothing more is done. Mend what it says"
  echo "(the network, the apt sources in /etc/apt/, a full disk), then run this again,"
  echo "or install the packages yourself: $2"
}

# How long apt-get waits for another apt or dpkg to let go of its lock.
APT_LOCK_SECONDS=600

# describe_packages "GROUP..." PACKAGE...
# Says, for each group named in the first argument (a list), which of the
# packages given it holds and what it is for; a package in none of them,
# under the first group of PACKAGE_GROUPS that holds it.
describe_packages() {
  local asked=$1 entry group purpose pkg told=() of_group
  shift
  local pass
  for pass in asked any; do
    for entry in "${PACKAGE_GROUPS[@]}"; do
      group=${entry%%:*} purpose=${entry#*:}
      [ "$pass" = any ] || [[ " $asked " == *" $group "* ]] || continue
      local -n members=$group
      of_group=()
      for pkg; do
        [ "$pass" = asked ] || ! printf '%s\n' "${told[@]}" | grep -qxF -- "$pkg" || continue
        printf '%s\n' "${members[@]}" | grep -qxF -- "$pkg" && of_group+=("$pkg")
      done
      unset -n members
      [ ${#of_group[@]} -eq 0 ] && continue
      told+=("${of_group[@]}")
      echo "  for ${purpose}: ${of_group[*]}"
    done
  done
  # Every package is in a group; one that is not is a fault of the lists.
  of_group=()
  for pkg; do
    printf '%s\n' "${told[@]}" | grep -qxF -- "$pkg" || of_group+=("$pkg")
  done
  [ ${#of_group[@]} -eq 0 ] || echo "  (in no group of scripts/lib/packages.sh: ${of_group[*]})"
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

# Building the Linux program and the generators it is built with (zlib:
# the icon generator writes PNG; dpkg-buildflags, in dpkg-dev: Debian's
# hardening flags).
HOST_PACKAGES=(cmake g++ make zlib1g-dev dpkg-dev)
# GoogleTest, which the tests are written with: libgtest-dev for this
# machine's tests (no test uses GoogleMock), and its sources (googletest),
# which the Windows tests' build compiles with the cross compiler.
GTEST_PACKAGES=(libgtest-dev googletest)
# What the tests read the PNG files they check with (Pillow).
TEST_TOOL_PACKAGES=(python3-pil)
# The faces the Linux window asks for, as its Debian package brings them:
# Liberation Sans, Arial's metric twin; DejaVu Sans, Verdana's stand-in,
# with its true Bold Oblique (fonts-dejavu-extra) for the frames' bold
# italic captions.
LINUX_WINDOW_FONT_PACKAGES=(fonts-liberation fonts-dejavu-core fonts-dejavu-extra)
# The Linux desktop program: Qt 6 Widgets (QtDBus, for the desktop portal,
# comes with qt6-base-dev), its X11 and Wayland platform plugins, XCB for
# reading the X settings, Wayland's client library for asking the
# compositor whether it frames windows, and the checker of its .desktop file.
QT_PACKAGES=(qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev libxcb1-dev libwayland-dev pkg-config
  desktop-file-utils)
# What the Windows program needs to be built (CMake, make and the cross
# compiler), and, with that, to be run under Wine.
WINDOWS_BUILD_PACKAGES=(cmake make g++-mingw-w64-i686 binutils-mingw-w64-i686)
WINDOWS_PACKAGES=("${WINDOWS_BUILD_PACKAGES[@]}" wine wine32:i386)
# The face Wine draws the Windows program's Arial with: Liberation Sans,
# Arial's metric twin (scripts/lib/desktop.sh), and the Marlett font of
# its caption buttons (fonts-wine).
WINE_FONT_PACKAGES=(fonts-liberation fonts-wine)
# What a picture of a window on a virtual display needs.
SCREENSHOT_PACKAGES=(xvfb xauth x11-utils xdotool imagemagick)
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
# minimal Debian 12 the package is installed into (and the fresh one
# scripts/run is tried on), and hardening-check (devscripts) to see the
# program built as Debian hardens its own.
RELEASE_TEST_PACKAGES=(desktop-file-utils appstream unzip debootstrap devscripts)
# The web page: CMake and make build it; Debian's emscripten compiles it
# (and brings Node.js, which runs the page's writer at build time); rollup
# bundles its script's modules and terser minifies the script.
WEB_PACKAGES=(cmake make emscripten rollup terser)
# The fuzz targets: clang and its libFuzzer (the sanitizer build of the
# host tests uses g++).
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# What the web page's tests and pictures drive it with: headless Chromium
# through Selenium, from the system's Python.
WEB_TEST_PACKAGES=(chromium chromium-driver python3-selenium)
# The faces the page asks for: Liberation Sans after Arial, DejaVu Sans
# after Verdana and Tahoma (tools/web_page/fonts.cpp).
WEB_FONT_PACKAGES=(fonts-liberation fonts-dejavu-core fonts-dejavu-extra)
# npm, which fetches the page's accessibility checker (scripts/lib/web.sh).
NPM_PACKAGES=(npm)
# From the npm registry, for the web page's tests (scripts/lib/web.sh):
# axe-core, the accessibility checker they run in the page, and
# puppeteer-core, which drives Firefox over WebDriver BiDi (24.x: 25 and
# later need a newer Node.js than Debian 12's 18).
WEB_TEST_NPM_PACKAGES=(npm:axe-core@4.10.2 npm:puppeteer-core@24.43.1)
# What makes the README's picture of the icon from the icon file (icotool).
README_IMAGE_PACKAGES=(icoutils)
# What the web page's tests in Firefox and WebKitGTK drive them with:
# Debian's Firefox ESR (through npm's puppeteer-core), WebKitGTK's
# WebDriver and its MiniBrowser, and for MiniBrowser a virtual display, a
# session bus and xclip to read and set the display's clipboard.
WEB_ENGINE_TEST_PACKAGES=(firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 xvfb xauth dbus-daemon xclip)
# The tests that hear the Linux program and the page through Orca, the real
# screen reader: Orca, its speech server speaking through espeak-ng into a
# file, a window manager for Orca to follow the active window, and Firefox
# ESR for the page (driven by npm's puppeteer-core, see scripts/lib/web.sh).
ORCA_TEST_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox at-spi2-core dbus-daemon
  xvfb xdotool x11-utils firefox-esr)

# What the tests of the Linux program on Wayland need: a headless
# compositor (sway), its screenshots (grim), clipboard (wl-clipboard) and
# typing (wtype); the real desktop portal with its GTK backend, and GNOME's
# settings to switch high contrast in (gsettings and gdbus, in
# libglib2.0-bin); the stand-in portal's D-Bus for the system's Python; and
# weston and XWayland, the frames a compositor like GNOME's leaves to Qt,
# and draws for an X window.
WAYLAND_TEST_PACKAGES=(sway grim wl-clipboard wtype qt6-wayland xdg-desktop-portal xdg-desktop-portal-gtk
  gsettings-desktop-schemas dconf-gsettings-backend dconf-service libglib2.0-bin dbus-daemon python3-dbus
  python3-gi python3-pil weston xwayland)

# Each group, with what it is for, as ensure_packages tells it; a package
# in two groups is told with the first.
PACKAGE_GROUPS=(
  "HOST_PACKAGES:building the Linux program (and the generators it is built with)"
  "GTEST_PACKAGES:the tests' framework (GoogleTest)"
  "TEST_TOOL_PACKAGES:the tests' reader of PNG files"
  "LINUX_WINDOW_FONT_PACKAGES:the faces the Linux window asks for (Arial's metric twin, Verdana's stand-in)"
  "QT_PACKAGES:the Linux desktop program (Qt 6)"
  "WINDOWS_BUILD_PACKAGES:building the Windows program (MinGW-w64)"
  "WINDOWS_PACKAGES:building the Windows program and running it (MinGW-w64, Wine)"
  "WINE_FONT_PACKAGES:the faces Wine draws the Windows program with (Arial's metric twin, the caption buttons)"
  "SCREENSHOT_PACKAGES:taking pictures of a window on a virtual display"
  "DESKTOP_TEST_PACKAGES:the tests of the real windows on a virtual display"
  "ACCESSIBILITY_TEST_PACKAGES:the test that reads the window as a screen reader does"
  "RELEASE_PACKAGES:the release's zip and Debian package"
  "RELEASE_TEST_PACKAGES:the release test"
  "WEB_PACKAGES:the web page (emscripten)"
  "FUZZ_PACKAGES:the fuzz targets (clang's libFuzzer)"
  "WEB_TEST_PACKAGES:the web page's tests and pictures in headless Chromium"
  "WEB_FONT_PACKAGES:the faces the web page asks for"
  "WEB_ENGINE_TEST_PACKAGES:the web page's tests in Firefox and WebKitGTK"
  "NPM_PACKAGES:fetching the web page's test tools from npm"
  "WEB_TEST_NPM_PACKAGES:the web page's tests: its accessibility checker, and the driver of Firefox"
  "README_IMAGE_PACKAGES:the README's picture of the icon"
  "WAYLAND_TEST_PACKAGES:the tests of the Linux program on Wayland (headless sway, weston, the desktop portal)"
  "ORCA_TEST_PACKAGES:the tests that hear the program and the page through Orca, the screen reader"
)
