#!/usr/bin/env bash
# The real program on an X display of its own (Xvfb, Qt's xcb platform),
# driven by xdotool as a user would: type a name, pick colours by the arrow
# keys and by typing a label, press Add and Copy Name, and read the X
# clipboard from outside with xclip, code characters included. Enter and
# Escape must click nothing; typing stops at 15 characters. The desktop's
# theme, served by an X settings manager, is switched to high contrast and
# back while the program runs: the window's colours follow at once. The
# window's icon reaches the X window for the title bar and task switcher.
#
#   xcb_window_test.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"

settings_pid=""
settings=$(mktemp)
stop_all() {
  # The programs first, while their display still stands.
  stop_program
  if [ -n "$settings_pid" ]; then
    kill "$settings_pid" 2>/dev/null || true
    wait "$settings_pid" 2>/dev/null || true
  fi
  stop_virtual_display
  rm -f "$settings" "$settings.log" "${shot:-}" "${shot:-}.ppm"
}
CLEANUP_COMMANDS+=(stop_all)
# Its own display, apart from the ones the Windows tests use.
start_virtual_display 150 || fail "no X display"

# The desktop's theme, as GNOME's settings daemon would serve it.
# What the settings manager says is kept, to tell why if it ends early.
serve_theme() {
  echo "Net/ThemeName \"$1\"" >"$settings"
  if [ -z "$settings_pid" ]; then
    xsettingsd -c "$settings" >"$settings.log" 2>&1 &
    settings_pid=$!
  else
    kill -HUP "$settings_pid" 2>/dev/null || fail "the settings manager ended early: $(cat "$settings.log")"
  fi
}
serve_theme Adwaita
# The theme only from the X settings: no desktop's own platform theme.
start_qt_program "$program" -u GTK_THEME -u XDG_CURRENT_DESKTOP
read_geometry
[ "$WIDTH" = 465 ] && [ "$HEIGHT" = 278 ] || fail "window is ${WIDTH}x${HEIGHT}, not 465x278"

# The icon, set after the first paint, is on the X window where a window
# manager's title bar and task switcher read it (_NET_WM_ICON), in the
# sizes they ask for.
icon_sizes() { xprop -id "$WINDOW" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u; }
for _ in $(seq 1 40); do
  sizes=$(icon_sizes)
  [ -n "$sizes" ] && break
  sleep 0.05
done
for size in 16 24 32 48; do
  grep -qx "Icon ($size x $size)" <<<"$sizes" || fail "_NET_WM_ICON has no ${size}x$size image (it has: $(echo $sizes))"
done

clipboard_bytes() { xclip -selection clipboard -o 2>/dev/null | bytes; }
expect_clipboard() {  # PRINTF_FORMAT: what the clipboard must hold
  local want got
  want=$(printf "$1" | bytes)
  for _ in $(seq 1 40); do
    got=$(clipboard_bytes)
    [ "$got" = "$want" ] && return 0
    sleep 0.05
  done
  fail "clipboard holds [$got], expected [$want]"
}

name_box
xdotool type --delay 20 "Bob"
chooser
xdotool key Down  # from "01. Bright White" to "02. Bright Red"
add
add
chooser
xdotool key ctrl+a
xdotool type --delay 20 "30. Orange"
add
copy_name
expect_clipboard 'Bob\x02\x02\x1f'

# Change the name, then press Enter and Escape in the name box and on the
# Copy Name button reached by Tab: the clipboard keeps the copied name.
name_box
xdotool key End
xdotool type --delay 20 "X"
xdotool key Return Escape KP_Enter
xdotool key Tab Tab Tab  # chooser, Add, Copy Name
xdotool key Return Escape KP_Enter
sleep 0.5
expect_clipboard 'Bob\x02\x02\x1f'

# Typing stops at 15 characters.
name_box
xdotool key End
xdotool type --delay 20 "abcdefghijklmnop"
copy_name
expect_clipboard 'Bob\x02\x02\x1fXabcdefgh'

# The screen's colour at client coordinates, as "r,g,b", once it is the
# expected one (a change of theme takes a moment), else what it is.
shot=$(mktemp --suffix=.png)
pixel_becomes() {  # x, y, expected "r,g,b"
  local got=""
  for _ in $(seq 1 40); do
    import -window root "$shot"
    got=$(pixel_at "$shot" "$1" "$2")
    [ "$got" = "$3" ] && return 0
    sleep 0.05
  done
  echo "$got"
  return 1
}
expect_colours() {  # state, name box "r,g,b", window "r,g,b"
  local got
  got=$(pixel_becomes 300 33 "$2") || fail "$1: name box is $got, expected $2"
  got=$(pixel_becomes 460 275 "$3") || fail "$1: window background is $got, expected $3"
}
# Under high contrast, with no palette of the desktop's (Qt's own on this
# bare display is not high contrast), the window's own black on white.
expect_colours "described" "64,64,64" "224,224,224"
serve_theme HighContrast
expect_colours "high contrast" "255,255,255" "255,255,255"
# Every text reads at least 7 to 1, the disabled read-me and release label
# too; parts in client pixels, each inside its control.
import -window root "$shot"
convert "$shot" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot.ppm"
PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")/.." PYTHONDONTWRITEBYTECODE=1 python3 "$(dirname "${BASH_SOURCE[0]}")/text_contrast.py" "$shot.ppm" 7 \
  "name frame caption:14,8,100,13" "typed name:19,27,60,14" "Copy Name:212,51,105,15" \
  "chooser's text:27,67,90,16" "Add:155,67,35,15" "release label:201,81,127,15" \
  "read-me frame caption:14,104,80,13" "read-me text:20,124,296,40" "legend frame caption:342,8,60,13" ||
  fail "under high contrast some text reads below 7 to 1"
serve_theme Adwaita
expect_colours "high contrast off" "64,64,64" "224,224,224"
serve_theme HighContrastInverse
expect_colours "high contrast again" "255,255,255" "255,255,255"
kill "$settings_pid"
wait "$settings_pid" 2>/dev/null || true
settings_pid=""
expect_colours "no settings manager" "64,64,64" "224,224,224"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "PASS"
