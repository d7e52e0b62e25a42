# A minimal Debian 12 in a folder, as a new user's plain system: debootstrap's
# minbase (no Qt, no fonts), from this machine's own apt source, run with
# chroot. Its programs reach the X display through the server's abstract
# socket, which a chroot shares; nothing is mounted into it, so removing
# the folder removes it all.

# What runs a command as root: nothing for root, else sudo.
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)

# The web address of the Debian archive this machine's apt uses for
# bookworm's main component, as apt itself tells it.
debian_mirror() {
  local mirror
  mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 'Codename: bookworm' 'Component: main' |
    head -n 1)
  [ -n "$mirror" ] || { echo "this machine's apt has no package list of bookworm main (apt-get update?)" >&2; return 1; }
  echo "$mirror"
}

# make_plain_debian FOLDER [CACHE]: the minimal system; writes FOLDER.mirror
# (the archive it came from) and FOLDER.seconds (how long it took). With
# CACHE (a folder, see package_cache), debootstrap keeps the packages it
# fetches there and takes them from there next time.
make_plain_debian() {
  local folder=$1 mirror start=$SECONDS cache=()
  mirror=$(debian_mirror) || return
  mkdir -p "$(dirname "$folder")" || return
  if [ -n "${2:-}" ]; then
    package_cache "$2" || return
    cache=(--cache-dir="$(realpath "$2")")
  fi
  echo "$mirror" >"$folder.mirror"
  # In a process group of its own, waited for here, so that ending this
  # shell ends debootstrap and all it runs (it outlives a TERM of its own).
  setsid "${as_root[@]}" debootstrap "${cache[@]}" --variant=minbase bookworm "$folder" "$mirror" &
  local debootstrap_pid=$!
  trap 'kill -TERM -- -"$debootstrap_pid" 2>/dev/null; sleep 1; kill -KILL -- -"$debootstrap_pid" 2>/dev/null; exit 143' TERM
  wait "$debootstrap_pid" || return
  echo $((SECONDS - start)) >"$folder.seconds"
}

# package_cache FOLDER: makes FOLDER a cache of Debian packages for the
# minimal systems, shared between them. A new one starts with the packages
# of this machine's own apt cache, by hard links where it is on the same
# file system: the files apt or debootstrap would fetch, which they check
# against the signed package lists as they would a download.
package_cache() {
  [ ! -d "$1" ] || return 0
  mkdir -p "$1" || return
  find /var/cache/apt/archives -maxdepth 1 -name '*.deb' -exec ln -t "$1" {} + 2>/dev/null || true
}

# remove_plain_debian FOLDER: removes the system (its files are root's).
remove_plain_debian() {
  [ ! -e "$1" ] || "${as_root[@]}" rm -rf "$1"
}

# plain_debian_run FOLDER COMMAND [ARGUMENT...]: runs COMMAND there, with a
# clean environment but for the display.
plain_debian_run() {
  local folder=$1
  shift
  "${as_root[@]}" chroot "$folder" "${plain_environment[@]}" "$@"
}
plain_environment=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8)

# install_into_plain_debian FOLDER PACKAGE.deb: as a user installs it, with
# apt, which fetches what it depends on (and recommends).
install_into_plain_debian() {
  local folder=$1 deb=$2
  cp "$deb" "$folder/tmp/" || return
  plain_debian_run "$folder" DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")"
}

# remove_from_plain_debian FOLDER PACKAGE: as a user removes it, with its
# configuration.
remove_from_plain_debian() {
  plain_debian_run "$1" DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q "$2"
}

# plain_debian_window FOLDER PICTURE.png [without-liberation]: starts the
# installed program there on DISPLAY and saves a picture of its window
# (with no window manager, its client area). With without-liberation,
# fontconfig there is told to ignore Liberation's faces, as if the package
# had not brought them.
plain_debian_window() {
  local folder=$1 picture=$2 settings=() pid window
  if [ "${3:-}" = without-liberation ]; then
    cat >"$folder/tmp/without-liberation.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><glob>/usr/share/fonts/truetype/liberation*</glob></rejectfont></selectfont>
</fontconfig>
CONF
    settings=(FONTCONFIG_FILE=/tmp/without-liberation.conf)
  fi
  # One process started here (chroot, which becomes the program), so that
  # its id is the program's.
  "${as_root[@]}" chroot "$folder" "${plain_environment[@]}" DISPLAY="$DISPLAY" "${settings[@]}" QT_QPA_PLATFORM=xcb \
    kestrune-color-name-maker >"$picture.log" 2>&1 &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' | head -n 1) ||
    { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; cat "$picture.log" >&2; return 1; }
  sleep 1  # let it paint
  import -window "$window" "$picture" || return
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  for _ in $(seq 1 100); do
    xdotool search --name '^Kestrune \[~\] Color Name Maker$' >/dev/null || return 0
    sleep 0.05
  done
  echo "the program's window stayed after it was ended" >&2
  return 1
}
