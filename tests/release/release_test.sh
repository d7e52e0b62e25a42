#!/usr/bin/env bash
# The release command as a release is made: run twice, side by side, in
# two fresh clones in different folders, the second started later, in
# another time zone (UTC+14) and under another umask. Both must write the
# same artefacts to the byte and change no tracked file, and nothing under
# dist/ may be tracked. Then the artefacts themselves: the zip's entries;
# the notice against what the linker put into the program file; the Debian
# package, in which lintian --pedantic finds nothing, its program hardened
# as Debian's are (hardening-check) and answering --version and --help
# without a display. The package is installed, with apt-get, only into a
# minimal Debian 12 (debootstrap, made meanwhile from this machine's apt
# source), never into this machine: there its menu entry and metainfo are
# validated, its program opens its window and must draw the chooser's and
# the release label's texts whole, as with Arial's metrics, and be the
# README's picture (docs/linux-window.png), and the package is removed
# again. And `cmake --install` of a build made by scripts/run
# installs the files it lists.
#
#   release_test.sh REPOSITORY
# Uncommitted changes of REPOSITORY's tracked files go into both clones.
set -euo pipefail
repo=$(cd "$1" && pwd)
source "$repo/scripts/lib/desktop.sh"
source "$repo/scripts/lib/version.sh"
source "$repo/tests/release/plain_debian.sh"
source "$repo/tests/release/window_texts.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
step() { echo "-- [${SECONDS} s] $*"; }

window_name='^Kestrune \[~\] Color Name Maker$'
package=kestrune-color-name-maker

work=$(mktemp -d -p "${TMPDIR:-/tmp}" kestrune-release-test.XXXXXX)
program_pid="" plain_debian_pid="" plain_debian=/nonexistent
cleanup() {
  local pid
  for pid in "$program_pid" "$plain_debian_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  stop_virtual_display
  remove_plain_debian "$plain_debian"
  rm -rf "$work"
}
trap cleanup EXIT

# Two clones, in folders of different depth and name.
first=$work/first/kestrune-color-name-maker
second=$work/second-clone/in/a/deeper/folder/kcnm
git -C "$repo" diff HEAD --binary >"$work/changes.patch"
clone() {
  git clone --quiet --no-hardlinks "$repo" "$1"
  [ ! -s "$work/changes.patch" ] || git -C "$1" apply "$work/changes.patch"
}
clone "$first"
(umask 077 && clone "$second")
[ "$(stat -c %a "$second/LICENSE")" = 600 ] || fail "the second clone was not made under umask 077"

step "nothing under dist/ is tracked"
tracked=$( (git -C "$repo" ls-files -- dist; git -C "$first" ls-tree -r --name-only HEAD -- dist) | sort -u)
[ -z "$tracked" ] || fail $'tracked files under dist/:\n'"$tracked"

# Made while the releases build; it needs only the machine's apt source.
plain_debian=$first/build/plain-debian
make_plain_debian "$plain_debian" "$repo/build/debian-packages" >"$work/debootstrap.log" 2>&1 &
plain_debian_pid=$!

step "release, twice side by side"
release_start=$SECONDS
status_before=$(git -C "$first" status --porcelain)
(cd "$first" && scripts/release) >"$work/first.log" 2>&1 &
first_pid=$!
(sleep 3 && umask 077 && cd "$second" && TZ=KEST-14 scripts/release) >"$work/second.log" 2>&1 &
second_pid=$!
first_status=0 second_status=0
wait "$first_pid" || first_status=$?
wait "$second_pid" || second_status=$?
[ "$first_status" = 0 ] || { cat "$work/first.log" >&2; fail "the first release failed"; }
[ "$second_status" = 0 ] || { cat "$work/second.log" >&2; fail "the second release failed"; }
echo "both releases took $((SECONDS - release_start)) s"
status_after=$(git -C "$first" status --porcelain)
[ "$status_after" = "$status_before" ] ||
  fail $'the release changed tracked files:\n'"$(diff <(echo "$status_before") <(echo "$status_after"))"

step "the same artefacts to the byte"
a=$first/dist b=$second/dist
[ "$(ls "$a")" = "$(ls "$b")" ] || fail $'the two releases wrote different files:\n'"$(diff <(ls "$a") <(ls "$b"))"
differing=()
for artefact in "$a"/*; do
  name=$(basename "$artefact")
  cmp -s "$artefact" "$b/$name" && continue
  differing+=("$name")
  case "$name" in
    *.zip) diff <(unzip -Z -T "$artefact") <(unzip -Z -T "$b/$name") >&2 || true ;;
    *.deb) diff <(dpkg-deb -I "$artefact"; dpkg-deb -c "$artefact") <(dpkg-deb -I "$b/$name"; dpkg-deb -c "$b/$name") >&2 || true ;;
  esac
done
[ ${#differing[@]} = 0 ] || fail "differing between the two releases: ${differing[*]}"
(cd "$a" && sha256sum --check --quiet SHA256SUMS) || fail "SHA256SUMS does not match the artefacts"
[ "$(cut -d' ' -f3 "$a/SHA256SUMS")" = "$(cd "$a" && ls ./*.zip ./*.deb ./*.html | sed 's|^\./||' | sort)" ] ||
  fail "SHA256SUMS does not list exactly the zip, the package and the web page"

epoch=$(git -C "$first" log -1 --format=%ct)
version=$(dpkg-deb -f "$a"/*.deb Version)
[ "$version" = "$(release_version "$first")" ] || fail "the package's version is $version, the project's $(release_version "$first")"
zip=$a/KestruneColorNameMaker-$version-windows.zip
deb=$a/${package}_${version}_$(dpkg --print-architecture).deb
[ -f "$zip" ] || fail "no $(basename "$zip") in dist/"
[ -f "$deb" ] || fail "no $(basename "$deb") in dist/"

step "the zip's entries"
unzip -tq "$zip" >/dev/null || fail "the zip is damaged"
# One folder, and the four files in it.
folder=KestruneColorNameMaker-$version
entries=$(unzip -Z1 "$zip")
expected_entries="$folder/"
for name in KestruneColorNameMaker.exe ReadMe.txt License.txt ThirdPartyNotices.txt; do
  expected_entries+=$'\n'"$folder/$name"
done
[ "$entries" = "$expected_entries" ] || fail $'the zip holds:\n'"$entries"
# Zip times are local times in steps of two seconds: the commit's time in
# UTC, an odd second rounded up as zip does.
zip_time=$(TZ=UTC date -d "@$(((epoch + 1) / 2 * 2))" +%Y%m%d.%H%M%S)
times=$(unzip -Z -T "$zip" | awk 'NF >= 8 && /^[-d]/ { print $7 }' | sort -u)
[ "$times" = "$zip_time" ] || fail "the zip's entries are dated [$times], not the commit's time $zip_time"
unzip -p "$zip" "$folder/KestruneColorNameMaker.exe" >"$work/program.exe"
file -b "$work/program.exe" | grep -q '^PE32 executable (GUI) Intel 80386' ||
  fail "KestruneColorNameMaker.exe is $(file -b "$work/program.exe")"
for text in ReadMe.txt License.txt ThirdPartyNotices.txt; do
  unzip -p "$zip" "$folder/$text" >"$work/$text"
  lines=$(wc -l <"$work/$text")
  [ "$lines" -gt 0 ] && [ "$(grep -c $'\r$' "$work/$text")" = "$lines" ] || fail "$text does not end every line with CR LF"
  if LC_ALL=C grep -q '[^[:print:][:space:]]' "$work/$text"; then fail "$text holds characters outside ASCII"; fi
done
tr -d '\r' <"$work/License.txt" | cmp -s - "$first/LICENSE" || fail "License.txt is not the project's LICENSE"
grep -q "^Kestrune Color Name Maker $version"$'\r$' "$work/ReadMe.txt" || fail "ReadMe.txt does not name version $version"
grep -q 'Windows XP (Service Pack 3), Vista, 7, 8, 8.1, 10 and 11' "$work/ReadMe.txt" ||
  fail "ReadMe.txt does not name the Windows versions"
grep -q "KestruneColorNameMaker-$version\." "$work/ReadMe.txt" || fail "ReadMe.txt does not name the zip's folder"

step "the notice covers what the linker put into the program file"
# The runtime code the program file carries comes only from the MinGW-w64
# runtime and import libraries and from GCC's libgcc and libstdc++, the two
# parts of ThirdPartyNotices.txt; winpthreads, for one, is not among them.
map=$first/build/release/windows/program.map
[ -s "$map" ] || fail "the release left no linker map"
archives=$(awk '/^Archive member included/ { inside = 1; next }
                /^(Discarded input sections|Allocating common symbols|Memory Configuration)/ { inside = 0 }
                inside && /^[^ ]/ { sub(/\(.*/, ""); print }' "$map" | sort -u)
[ -n "$archives" ] || fail "the linker map names no archive members"
while read -r archive; do
  case "$archive" in
    libkestrune_*.a | */libkestrune_*.a | CMakeFiles/*/objects.a) continue ;;  # the program's own code
  esac
  path=$(realpath -m "$archive")
  case "$path" in
    /usr/i686-w64-mingw32/lib/libwinpthread*) fail "the program file now carries $path, which the notice does not cover" ;;
    /usr/i686-w64-mingw32/lib/lib*.a) ;;
    /usr/lib/gcc/i686-w64-mingw32/*/libgcc.a | /usr/lib/gcc/i686-w64-mingw32/*/libgcc_eh.a) ;;
    /usr/lib/gcc/i686-w64-mingw32/*/libstdc++.a) ;;
    *) fail "the program file now carries code from $path, which ThirdPartyNotices.txt does not cover" ;;
  esac
done <<<"$archives"
grep -q 'MinGW-w64 runtime' "$work/ThirdPartyNotices.txt" && grep -q 'GCC Runtime Library' "$work/ThirdPartyNotices.txt" ||
  fail "ThirdPartyNotices.txt does not name both runtimes"

step "the package's contents"
# The metainfo file is named by the ID it holds.
metainfo=$(dpkg-deb -c "$deb" | awk '{ sub(/^\.\//, "", $6); print $6 }' | grep '^usr/share/metainfo/.' || true)
[ "$(wc -w <<<"$metainfo")" = 1 ] || fail "the package holds no single metainfo file, but [$metainfo]"
id=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./$metainfo" | sed -n 's|^ *<id>\(.*\)</id>$|\1|p')
[ "$metainfo" = "usr/share/metainfo/$id.metainfo.xml" ] || fail "$metainfo holds the ID [$id]"
expected="usr/bin/$package
usr/share/applications/$package.desktop
usr/share/doc/$package/changelog.gz
usr/share/doc/$package/copyright
usr/share/man/man1/$package.1.gz
$metainfo"
for size in 16 24 32 48 128; do
  expected+=$'\n'"usr/share/icons/hicolor/${size}x${size}/apps/$package.png"
done
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
[ "$files" = "$(sort <<<"$expected")" ] || fail $'the package holds other files:\n'"$(diff <(sort <<<"$expected") <(echo "$files"))"
dates=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --utc --full-time | awk '{ print $4 " " $5 }' | sort -u)
[ "$dates" = "$(TZ=UTC date -d "@$epoch" '+%F %T')" ] || fail "the package's files are dated [$dates], not the commit's time"
[ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "the package is called $(dpkg-deb -f "$deb" Package)"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "the package does not depend on Qt 6 Widgets"
# The faces the window's fonts resolve to: Arial's metric twin, Verdana's stand-in.
grep -q 'fonts-liberation | fonts-liberation2' <<<"$depends" || fail "the package does not depend on Liberation Sans: $depends"
grep -q 'fonts-dejavu-core' <<<"$depends" || fail "the package does not depend on DejaVu Sans: $depends"
grep -q 'fonts-dejavu-extra' <<<"$depends" || fail "the package does not depend on DejaVu Sans Bold Oblique: $depends"
# The window on a Wayland session with no X display.
grep -q 'qt6-wayland' <<<"$depends" || fail "the package does not depend on Qt's Wayland plugin: $depends"
# lintian, pedantic remarks and infos too: it must find nothing.
lintian_status=0
lintian --pedantic --display-info --display-experimental --fail-on error,warning,info,pedantic,experimental \
  "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
remarks=$(grep -v 'running with root privileges' "$work/lintian.log" || true)
[ "$lintian_status" = 0 ] && [ -z "$remarks" ] || fail $'lintian --pedantic:\n'"$remarks"
# No .comment, and every symbol bound at start.
dpkg-deb -x "$deb" "$work/unpacked"
program_file=$work/unpacked/usr/bin/$package
if readelf -S "$program_file" | grep -q '\.comment'; then fail "the program still has a .comment section"; fi
readelf -d "$program_file" | grep -q 'BIND_NOW' || fail "the program is not linked with -z now"
# Hardened as Debian builds its programs: position-independent, its stack
# protected, the C library's checked functions, relocations read-only and
# bound at start. (Control-flow protection is left out: Debian 12's own
# start files lack it, so no program linked here has it.)
hardening-check --nocfprotection "$program_file" >"$work/hardening.log" 2>&1 ||
  { cat "$work/hardening.log" >&2; fail "hardening-check finds the program unhardened"; }
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
  "Read-only relocations" "Immediate binding"; do
  grep -q "^ $feature: yes" "$work/hardening.log" ||
    { cat "$work/hardening.log" >&2; fail "hardening-check does not say yes to: $feature"; }
done
# --version and --help on standard output, with no display at all.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program_file" --version) || fail "--version failed"
[ "$(head -n 1 <<<"$answer")" = "$package $version" ] || fail "--version says: $answer"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program_file" --help) || fail "--help failed"
grep -q "^Usage: $package " <<<"$answer" || fail "--help says: $answer"
manual=$(gzip -dc "$work/unpacked/usr/share/man/man1/$package.1.gz")
for option in help version; do
  grep -q "^\\.B \\\\-\\\\-$option$" <<<"$manual" || fail "the man page does not describe --$option"
done

step "the metainfo with a screenshot's web address validates too"
# Only the configure step of the first release's Linux build, again, with
# an address of the domain kept for examples.
cmake -S "$first" -B "$first/build/release/linux" -DKESTRUNE_SCREENSHOT_URL=https://example.org/kestrune/window.png >/dev/null
with_screenshot=$first/build/release/linux/packaging/$(basename "$metainfo")
grep -q '<image>https://example.org/kestrune/window.png</image>' "$with_screenshot" || fail "the screenshot is not in the metainfo"
# Pedantic too; its one remark (info) is that .invalid is no delegated
# top-level domain, which the project keeps until it has a domain.
appstreamcli validate --pedantic --no-net "$with_screenshot" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "the metainfo with a screenshot does not validate"; }
remarks=$(grep -E '^[EWIP]: ' "$work/appstream.log" | grep -v ': cid-maybe-not-rdns' || true)
[ -z "$remarks" ] || { cat "$work/appstream.log" >&2; fail "appstreamcli validate --pedantic: $remarks"; }
case "$id" in *[A-Z-]*) fail "the AppStream ID $id holds uppercase letters or hyphens" ;; esac

step "the program's window here, the picture the texts are measured against"
# The package's program file, as unpacked, on this machine, which has
# Liberation Sans; nothing is installed here.
start_virtual_display || fail "no X display"
env -u GTK_THEME -u XDG_CURRENT_DESKTOP QT_QPA_PLATFORM=xcb "$program_file" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "$window_name" | head -n 1) ||
  { cat "$work/program.log" >&2; fail "the package's program's window did not appear"; }
kill -0 "$program_pid" 2>/dev/null || fail "the package's program ended"
sleep 1  # let it paint
import -window "$window" "$work/window-here.png"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""

step "on a minimal Debian 12, the texts are drawn whole"
wait "$plain_debian_pid" || { cat "$work/debootstrap.log" >&2; fail "debootstrap could not make a minimal Debian 12"; }
plain_debian_pid=""
echo "debootstrap took $(cat "$plain_debian.seconds") s (in the background, from $(cat "$plain_debian.mirror"))"
install_start=$SECONDS
install_into_plain_debian "$plain_debian" "$deb" >"$work/plain-apt.log" 2>&1 ||
  { cat "$work/plain-apt.log" >&2; fail "apt-get could not install the package into the minimal Debian 12"; }
echo "installing the package and what it needs there took $((SECONDS - install_start)) s"
[ "$(plain_debian_run "$plain_debian" dpkg-query -W -f='${Version}' "$package")" = "$version" ] ||
  fail "apt-get did not install version $version"
[ -x "$plain_debian/usr/bin/$package" ] || fail "/usr/bin/$package is not installed"
remarks=$(desktop-file-validate "$plain_debian/usr/share/applications/$package.desktop" 2>&1) ||
  fail "desktop-file-validate: $remarks"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
appstreamcli validate --no-net "$plain_debian/$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "the installed metainfo does not validate"; }
grep -q "<launchable type=\"desktop-id\">$package.desktop</launchable>" "$plain_debian/$metainfo" ||
  fail "the metainfo does not launch the installed menu entry"
# There the installed program, started as the menu entry starts it, opens
# its window on this machine's virtual display.
echo "there, Arial Bold is $(plain_debian_run "$plain_debian" fc-match 'Arial:bold'); Verdana Bold Italic is $(plain_debian_run "$plain_debian" fc-match 'Verdana:bold:italic')"
run_start=$SECONDS
plain_debian_window "$plain_debian" "$work/window-plain.png" ||
  fail "the program on the minimal Debian 12 did not open its window"
# The same check must see the clipping where Arial resolves to DejaVu Sans,
# as it did before the package brought Liberation Sans.
plain_debian_window "$plain_debian" "$work/window-dejavu.png" without-liberation ||
  fail "the program on the minimal Debian 12 without Liberation Sans did not open its window"
echo "running the program there (twice) took $((SECONDS - run_start)) s"
compare_texts "$work/window-here.png" "$work/window-plain.png" || fail "the minimal Debian 12 does not draw a text whole"
compare_texts "$work/window-here.png" "$work/window-dejavu.png" >"$work/dejavu-texts.log" || true
[ "$(grep -c 'not drawn whole' "$work/dejavu-texts.log")" = "$(text_boxes | wc -l)" ] ||
  { cat "$work/dejavu-texts.log" >&2; fail "the text check does not see every text clipped in DejaVu Sans"; }

step "on a minimal Debian 12, the window is the README's picture"
# The faces the package brings draw docs/linux-window.png. A caret's worth
# of pixels may differ: the name box's caret, 1 pixel wide and as tall as
# its line (13 pixels in Liberation Sans Bold at 8.25 points), may blink.
caret_pixels=13
readme_picture=$first/docs/linux-window.png
differing_pixels() {
  [ "$(identify -format '%wx%h' "$1")" = "$(identify -format '%wx%h' "$2")" ] || { echo "size"; return; }
  compare -metric AE "$1" "$2" null: 2>&1 || true
}
differing=$(differing_pixels "$work/window-plain.png" "$readme_picture")
[ "$differing" != size ] && [ "$differing" -le "$caret_pixels" ] || {
  compare "$work/window-plain.png" "$readme_picture" "$work/window-plain-differs.png" 2>/dev/null || true
  cp "$work/window-plain.png" "$work/window-plain-differs.png" "${TMPDIR:-/tmp}/" 2>/dev/null || true
  fail "the window on the minimal Debian 12 is not docs/linux-window.png: $differing pixels differ (kept in ${TMPDIR:-/tmp}/window-plain*.png)"
}
echo "$differing pixels differ from docs/linux-window.png (at most $caret_pixels may)"
# The same check sees a face change: without Liberation Sans, far more.
differing=$(differing_pixels "$work/window-dejavu.png" "$readme_picture")
[ "$differing" = size ] || [ "$differing" -gt "$caret_pixels" ] ||
  fail "the picture check does not see the window drawn without Liberation Sans ($differing pixels differ)"

step "cmake --install after scripts/run"
xdotool search --name "$window_name" >/dev/null && fail "a window of the program is still open"
# scripts/run builds, then opens the window: its build is done once it shows.
(cd "$first" && exec scripts/run) >"$work/run.log" 2>&1 &
program_pid=$!
timeout 300 xdotool search --sync --onlyvisible --name "$window_name" >/dev/null ||
  { cat "$work/run.log" >&2; fail "scripts/run did not open the window"; }
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
grep -q '^Building the Linux program' "$work/run.log" || { cat "$work/run.log" >&2; fail "scripts/run did not say what it builds"; }
cmake --install "$first/build/linux" --prefix "$work/local" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed after scripts/run"; }
installed_files=$(cd "$work/local" && find . ! -type d | sed 's|^\./||' | sort)
expected_installed=$(sed 's|^usr/||' <<<"$expected" | sort)
[ "$installed_files" = "$expected_installed" ] ||
  fail $'cmake --install installed other files than the package holds:\n'"$(diff <(echo "$expected_installed") <(echo "$installed_files"))"

step "removed again, from the minimal Debian 12"
remove_from_plain_debian "$plain_debian" "$package" >"$work/plain-apt.log" 2>&1 ||
  { cat "$work/plain-apt.log" >&2; fail "apt-get could not remove the package from the minimal Debian 12"; }
for path in "/usr/bin/$package" "/$metainfo" "/usr/share/applications/$package.desktop"; do
  [ ! -e "$plain_debian$path" ] || fail "$path is left after removing the package"
done
echo "PASS (${SECONDS} s)"
