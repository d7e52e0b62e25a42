#!/usr/bin/env bash
# The program file: a 32-bit Windows GUI program that needs only Windows'
# own DLLs, asks for ASLR and DEP, and stays within the limit below with
# its icon.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
headers=$(i686-w64-mingw32-objdump -p "$1")

grep -q "^Magic[[:space:]]*010b[[:space:]]*(PE32)" <<<"$headers" || fail "not a 32-bit PE file"
grep -q "^Subsystem[[:space:]]*00000002[[:space:]]*(Windows GUI)" <<<"$headers" || fail "not a GUI program"
grep -qw DYNAMIC_BASE <<<"$headers" || fail "no DYNAMIC_BASE"
grep -qw NX_COMPAT <<<"$headers" || fail "no NX_COMPAT"

allowed="KERNEL32.dll USER32.dll GDI32.dll COMCTL32.dll ole32.dll msvcrt.dll"
dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
[ -n "$dlls" ] || fail "no imports found"
for dll in $dlls; do
  grep -qiw -- "$dll" <<<"$allowed" || fail "imports $dll, which is not a Windows system DLL"
done
echo "imports: $(echo $dlls)"

# No stack probes (CMakeLists.txt): no code of the program's own moves the
# stack down by a page or more at once, past the guard page that Windows
# grows the stack by. The C++ runtime's own code keeps its probes, and
# moves the stack only by what a probe has checked.
largest=$(i686-w64-mingw32-objdump -d "$1" | grep -oE 'sub +\$0x[0-9a-f]+,%esp' | grep -oE '0x[0-9a-f]+' |
  sort -u | while read -r step; do echo $((step)); done | sort -n | tail -1)
[ -n "$largest" ] || fail "no frame found in the code"
[ "$largest" -lt 4096 ] || fail "a frame of $largest bytes is made without a stack probe"
echo "largest frame made at once: $largest bytes"

# The limit (why this one: docs/windows-program-file.md). What grows the
# file past it is most likely a part of the C++ runtime drawn in anew (the
# linker map, -Wl,-Map, shows which), not the program's own code.
limit=153600
size=$(stat -c %s "$1")
[ "$size" -le "$limit" ] || fail "the program file is $size bytes, more than $limit"
echo "size: $size bytes (at most $limit)"
