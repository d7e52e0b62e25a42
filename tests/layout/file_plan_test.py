#!/usr/bin/env python3
"""Each shell's files follow the shared file plan in docs/architecture.md.

The plan's table names a job's file stem and, for each shell, what that
shell's file of that stem does, or "(none)" where the shell has no such
job; the list after it names the stems only one shell has. A shell's
stems are the names of its files up to their first dot; the web page's
shell has three sides: src/ui/web, its script/ and the page's writer in
tools/web_page. In the list, a stem is named in backquotes outside the
brackets that say what it does. A stem that a shell has and the plan does not name for
it, or one the plan names for a shell that has no such file, fails.
"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
SHELLS = {
    "win32": ["src/ui/win32"],
    "qt": ["src/ui/qt"],
    "web": ["src/ui/web", "src/ui/web/script", "tools/web_page"],
}
# What builds a folder is not one of its jobs.
NOT_A_JOB = {"CMakeLists"}


def stems_on_disk(shell):
    stems = set()
    for folder in SHELLS[shell]:
        for name in os.listdir(os.path.join(ROOT, folder)):
            if os.path.isfile(os.path.join(ROOT, folder, name)):
                stems.add(name.split(".", 1)[0])
    return stems - NOT_A_JOB


def stems_in_plan(text):
    """The stems the plan names for each shell."""
    plan = {shell: set() for shell in SHELLS}
    section = text[text.index("## The shared file plan"):]
    for line in section.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) != 5 or not re.fullmatch(r"`\w+`", cells[1]):
            continue
        stem = cells[1].strip("`")
        for shell, cell in zip(SHELLS, cells[2:]):
            if cell != "(none)":
                plan[shell].add(stem)
    only_one = section[section.index("Jobs that only one shell has"):]
    for shell, item in re.findall(r"^- `src/ui/(\w+)/`:(.*?)(?=^- |\Z)", only_one, re.M | re.S):
        # Each stem is named outside the brackets that say what it does.
        while re.search(r"\([^()]*\)", item):
            item = re.sub(r"\([^()]*\)", "", item)
        for name in re.findall(r"`([\w./-]*[\w.-])`", item):
            plan[shell].add(os.path.basename(name).split(".", 1)[0])
    return plan


def main():
    with open(os.path.join(ROOT, "docs", "architecture.md"), encoding="utf-8") as page:
        plan = stems_in_plan(page.read())
    faults = []
    for shell in SHELLS:
        on_disk = stems_on_disk(shell)
        for stem in sorted(on_disk - plan[shell]):
            faults.append("%s has files named %s.*, a job the file plan does not give it" % (shell, stem))
        for stem in sorted(plan[shell] - on_disk):
            faults.append("the file plan gives %s the job %s, but it has no file of that name" % (shell, stem))
    for fault in faults:
        print(fault)
    print("%d differences between the shells' files and the file plan" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
