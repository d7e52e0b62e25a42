#!/usr/bin/env python3
"""Every include of one of the project's own files says where that file lives.

The program's headers are named from the one include root, src/
("core/name_limit.h", "ui/win32/name_box.h"), from anywhere in the tree. A
test's, a tool's or a benchmark's own header is named by its path from the
including file ("window_fixture.h" beside it, "../fuzz_input.h"). What the
build generates (moc files, version.h, the read-me's bytes) is found in the
build tree and is the only other bare name.
"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
SRC = os.path.join(ROOT, "src")
TOPS = ("src", "tests", "tools", "bench")
SOURCE_SUFFIXES = (".cpp", ".h", ".rc", ".inc")
GENERATED = re.compile(r"^\w+\.moc$|^version\.h$|^\w+_bytes\.inc$")
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.M)


def files_under(top):
    for folder, _, names in os.walk(os.path.join(ROOT, top)):
        for name in names:
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def quoted_problem(path, name):
    """What is wrong with `#include "name"` in `path`, or None."""
    beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
    if GENERATED.match(name):
        return None
    if "/" in name and os.path.isfile(os.path.join(SRC, name)):
        return None
    in_src = path.startswith(SRC + os.sep)
    if os.path.isfile(beside) and not in_src and not beside.startswith(SRC + os.sep):
        return None
    if os.path.isfile(beside):
        return 'name it from src/: "%s"' % os.path.relpath(beside, SRC)
    return "names no file under src/, nor one beside it"


def main():
    own = {os.path.basename(path) for top in TOPS for path in files_under(top)}
    faults = []
    for top in TOPS:
        for path in files_under(top):
            where = os.path.relpath(path, ROOT)
            with open(path, encoding="utf-8") as source:
                text = source.read()
            for name in ANGLED.findall(text):
                if os.path.basename(name) in own and not name.startswith(("Q", "emscripten/")):
                    faults.append('%s: #include <%s>: one of ours, to be named in quotes from src/' % (where, name))
            for name in QUOTED.findall(text):
                why = quoted_problem(path, name)
                if why:
                    faults.append('%s: #include "%s": %s' % (where, name, why))
    for fault in faults:
        print(fault)
    print("%d includes that do not say where their file lives" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
