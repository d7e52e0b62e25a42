#!/usr/bin/env bash
# A seeded random driver of the name box in the real program on a display of
# its own (Xvfb, Qt's xcb platform), as a user drives it through X: keys
# typed, caret and selection keys, Undo and Redo, pastes by Ctrl+V,
# Shift+Insert and the middle button of texts other programs offer (line
# ends, TAB, NUL, NEL, U+2028, U+2029, colour codes, a character outside the
# Basic Multilingual Plane), and clicks in the box. After every step the
# program is alive with no report open, and the name Copy Name puts on the
# clipboard holds at most 15 UTF-16 units and none of CR, LF, TAB, NUL,
# NEL, U+2028, U+2029.
#
#   name_box_x_random_test.sh PROGRAM [SEED] [STEPS]
#
# KESTRUNE_RANDOM_SEED and KESTRUNE_RANDOM_STEPS give the same when no
# argument does.
set -euo pipefail
program=$1
seed=${2:-${KESTRUNE_RANDOM_SEED:-1}}
steps=${3:-${KESTRUNE_RANDOM_STEPS:-30}}

source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"

read_back=$(mktemp)
stop_all() {
  stop_program
  stop_virtual_display
  rm -f "$read_back"
}
CLEANUP_COMMANDS+=(stop_all)
start_virtual_display || fail "no X display"

start_qt_program "$program" -u GTK_THEME -u XDG_CURRENT_DESKTOP
read_geometry

# The name box spans x 19 to 180 at y 33, in client pixels (click, in
# tests/ui/desktop_lib.sh, takes them).

pieces=('ab' 'Z' ' ' 'xyz' '\x02' '\x1f' '\t' '\r\n' '\n' '\r' '\0' '\xc2\x85' '\xe2\x80\xa8' '\xe2\x80\xa9'
  '\xf0\x9f\x98\x80' '\xc3\xa9' 'abcdefghij')
# Sets `text` to what another program offers. Never in a subshell: bash
# seeds RANDOM anew in each, and the run would not repeat.
outside() {
  local n
  text=""
  for ((n = RANDOM % 5 + 1; n > 0; n--)); do text+=${pieces[RANDOM % ${#pieces[@]}]}; done
}
typed='abcXYZ 09'

keys=(Left Right Home End shift+Left shift+Right shift+Home shift+End BackSpace Delete ctrl+a ctrl+BackSpace
  ctrl+x ctrl+c)
history=(ctrl+z ctrl+z ctrl+shift+z ctrl+y)

# One thing a user does; `done_steps` keeps what was done, for a failure.
done_steps=()
act() {
  local what
  case $((RANDOM % 9)) in
    0 | 1)
      what=${typed:RANDOM % ${#typed}:1}
      xdotool type --delay 5 "$what"
      done_steps+=("type [$what]")
      ;;
    2)
      what=${keys[RANDOM % ${#keys[@]}]}
      xdotool key "$what"
      done_steps+=("$what")
      ;;
    3 | 4)
      what=${history[RANDOM % ${#history[@]}]}
      xdotool key "$what"
      done_steps+=("$what")
      ;;
    5 | 6)
      outside
      what=$text
      offer clipboard "$what"
      if ((RANDOM % 2)); then xdotool key ctrl+v; else xdotool key shift+Insert; fi
      done_steps+=("paste [$what]")
      ;;
    7)
      outside
      what=$text
      offer primary "$what"
      click $((19 + RANDOM % 160)) 33 2
      done_steps+=("middle button [$what]")
      ;;
    *)
      what=$((19 + RANDOM % 160))
      click "$what" 33
      done_steps+=("click at $what")
      ;;
  esac
}

# The program alive, no report open, and the name within its rule.
check() {
  local step=$1 shown units got
  kill -0 "$PROGRAM_PID" 2>/dev/null || fault "$step" "the program ended"
  shown=$(xdotool search --onlyvisible --name '^Kestrune \[~\] Color Name Maker$' | wc -l)
  [ "$shown" = 1 ] || fault "$step" "$shown windows: a failure was reported"
  # Copy Name replaces what is on the clipboard.
  offer clipboard 'before Copy Name'
  copy_name
  for _ in $(seq 1 40); do
    xclip -selection clipboard -o >"$read_back" 2>/dev/null || true
    [ "$(bytes <"$read_back")" != "$(printf 'before Copy Name' | bytes)" ] && break
    sleep 0.02
  done
  got=$(bytes <"$read_back")
  [ "$got" != "$(printf 'before Copy Name' | bytes)" ] || fault "$step" "Copy Name put nothing on the clipboard"
  units=$(($(iconv -f UTF-8 -t UTF-16LE <"$read_back" | wc -c) / 2))
  ((units <= 15)) || fault "$step" "the name [$got] is $units units"
  if grep -Eq '(^| )(00|09|0a|0d)( |$)|c2 85|e2 80 a[89]' <<<"$got"; then
    fault "$step" "the name [$got] holds what ends a line or a TAB or NUL"
  fi
}
fault() {
  printf '  %s\n' "${done_steps[@]}" >&2
  fail "seed $seed step $1: $2"
}

RANDOM=$seed
click 100 33
for ((step = 0; step < steps; step++)); do
  # Copy Name took the focus: a click brings it back, where the caret was
  # not. Then a run of what a user does, as long as the one that once ended
  # the program (paste, type, undo twice, redo, type).
  click $((19 + RANDOM % 160)) 33
  for ((n = RANDOM % 6 + 1; n > 0; n--)); do act; done
  check "$step"
done
echo "PASS: $steps steps from seed $seed"
