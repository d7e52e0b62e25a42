#!/usr/bin/env bash
# Another Windows program sets the name box's text, and the read-me box's,
# to texts of a million letters and more: the name is what the rule keeps
# of what reached the box, else untouched; the program goes on.
#   text_from_another_program_test.sh PROGRAM SENDER
# Under Wine a text of more than about 1,040,000 units does not fit on the
# program's stack, where Wine brings it (docs/decisions.md, "A text larger
# than the stack"): such a send is answered as refused.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"
sender=$2
start_windows_program "$1"

name_box
xdotool type --delay 50 "Bob"
sleep 0.3

bob="0042 006f 0062" fifteen_x=$(printf ' 0078%.0s' $(seq 15))
while read -r units box outcome name; do
  [ "$name" = bob ] && name=$bob || name=${fifteen_x# }
  got=$(timeout 60 wine "$sender" "$units" "$box" 2>/dev/null | tr -d '\r') ||
    fail "after $units units to the $box box: '$got'; the program went"
  echo "$units units to the $box box: $(tr '\n' ';' <<<"$got")"
  grep -qx "sent $units: answered $outcome" <<<"$got" || fail "the send of $units units was not answered $outcome"
  grep -qx "name: $name" <<<"$got" || fail "after $units units to the $box box the name is not $name"
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
done <<'CASES'
2000000 name 0 bob
4000000 name 0 bob
4000000 readme 0 bob
1000000 name 1 x
CASES

# The name the program holds is the one Copy Name copies.
copy_name
sleep 0.5
got=$(timeout 10 xclip -selection clipboard -o | bytes)
[ "$got" = "$(printf 'x%.0s' $(seq 15) | bytes)" ] || fail "Copy Name copied '$got'"
echo "copied: $got"
