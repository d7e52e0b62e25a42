# A fresh machine, as a newcomer has it: a minimal Debian 12 (debootstrap's
# minbase, from this machine's own apt source) with only git and
# ca-certificates installed, this machine's apt settings, name server and
# CA certificates, and /proc, /sys, /dev, /dev/pts and a /dev/shm of its
# own mounted (Xvfb, Wine and Chromium need them). Needs
# tests/release/plain_debian.sh. Whoever makes one calls
# unmount_fresh_debian (best in a trap) before removing it.

# The folders mounted into each fresh Debian, in the order mounted.
fresh_mounts=()

# make_fresh_debian FOLDER CACHE: the machine, the packages debootstrap and
# its apt fetch kept in the folder CACHE of this machine (package_cache;
# mounted as its /var/cache/apt/archives), so that the next one fetches
# only what is new.
make_fresh_debian() {
  local folder=$1 cache=$2 file
  make_plain_debian "$folder" "$cache" || return
  "${as_root[@]}" cp -L /etc/resolv.conf "$folder/etc/resolv.conf" || return
  "${as_root[@]}" rm -f "$folder/etc/apt/sources.list" || return
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/* /etc/apt/apt.conf.d/*; do
    [ -f "$file" ] || continue
    "${as_root[@]}" cp "$file" "$folder$file" || return
  done
  "${as_root[@]}" mkdir -p "$folder/usr/local/share/ca-certificates" || return
  for file in /usr/local/share/ca-certificates/*; do
    [ -f "$file" ] || continue
    "${as_root[@]}" cp "$file" "$folder/usr/local/share/ca-certificates/" || return
  done
  mount_into_fresh_debian --bind /proc "$folder/proc" || return
  mount_into_fresh_debian --bind /sys "$folder/sys" || return
  mount_into_fresh_debian --bind /dev "$folder/dev" || return
  mount_into_fresh_debian --bind /dev/pts "$folder/dev/pts" || return
  mount_into_fresh_debian -t tmpfs -o mode=1777 tmpfs "$folder/dev/shm" || return
  mount_into_fresh_debian --bind "$cache" "$folder/var/cache/apt/archives" || return
  fresh_debian_run "$folder" apt-get update -q || return
  fresh_debian_run "$folder" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q git ca-certificates
}

# mount_into_fresh_debian MOUNT-ARGUMENT... TARGET: mounts, and keeps the
# mount private, so that nothing mounted below it reaches this machine's
# own folder (/dev/shm under a bound /dev, say).
mount_into_fresh_debian() {
  local target=${*: -1}
  "${as_root[@]}" mount "$@" || return
  fresh_mounts+=("$target")
  "${as_root[@]}" mount --make-private "$target"
}

# unmount_fresh_debian FOLDER: unmounts all mounted into it (lazily, so that
# a process still there does not keep a mount), then everything else below
# FOLDER that a run there mounted; fails if anything is left.
unmount_fresh_debian() {
  local folder target index left
  folder=$(realpath -m "$1")
  for ((index = ${#fresh_mounts[@]} - 1; index >= 0; index--)); do
    "${as_root[@]}" umount -l "${fresh_mounts[index]}" 2>/dev/null || true
  done
  fresh_mounts=()
  # What a run inside mounted (a fresh Debian of its own, say), deepest first.
  while read -r target; do
    "${as_root[@]}" umount -l "$target" 2>/dev/null || true
  done < <(awk -v f="$folder/" 'index($5, f) == 1 { print $5 }' /proc/self/mountinfo | sort -r)
  left=$(awk -v f="$folder/" 'index($5, f) == 1 { print $5 }' /proc/self/mountinfo)
  [ -z "$left" ] || { echo "still mounted: $left" >&2; return 1; }
}

# remove_fresh_debian FOLDER: unmounts, then removes it; nothing is removed
# while anything is still mounted there.
remove_fresh_debian() {
  [ -e "$1" ] || return 0
  unmount_fresh_debian "$1" || { echo "$1 is left, as something is still mounted there" >&2; return 1; }
  "${as_root[@]}" rm -rf --one-file-system "$1"
}

# fresh_debian_run FOLDER COMMAND [ARGUMENT...]: as the newcomer's shell
# runs it there (as root, with a clean environment and a terminal's TERM).
fresh_debian_run() {
  local folder=$1
  shift
  "${as_root[@]}" chroot "$folder" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM=xterm "$@"
}
