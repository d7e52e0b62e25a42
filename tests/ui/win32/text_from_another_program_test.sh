#!/usr/bin/env bash
# Another Windows program sets the name box's text to half a million
# letters, then the name box's and the read-me box's to two million: the
# name is what the rule keeps of the first; the others, which do not fit
# on the program's stack where Wine brings them (docs/decisions.md, "A
# text larger than the stack"), are answered as refused, the name
# untouched, and the program goes on.
#   text_from_another_program_test.sh PROGRAM SENDER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_lib.sh"
sender=$2
start_windows_program "$1"

fifteen_x=$(printf ' 0078%.0s' $(seq 15))
fifteen_x=${fifteen_x# }
while read -r units box outcome; do
  got=$(timeout 60 wine "$sender" "$units" "$box" 2>/dev/null | tr -d '\r') ||
    fail "after $units units to the $box box: '$got'; the program went"
  echo "$units units to the $box box: $(tr '\n' ';' <<<"$got")"
  grep -qx "sent $units: answered $outcome" <<<"$got" || fail "the send of $units units was not answered $outcome"
  grep -qx "name: $fifteen_x" <<<"$got" || fail "after $units units the name is not fifteen x"
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
done <<'CASES'
500000 name 1
2000000 name 0
2000000 readme 0
CASES

# The name the program holds is the one Copy Name copies.
copy_name
sleep 0.5
got=$(timeout 10 xclip -selection clipboard -o | bytes)
[ "$got" = "$(printf 'x%.0s' $(seq 15) | bytes)" ] || fail "Copy Name copied '$got'"
echo "copied: $got"
