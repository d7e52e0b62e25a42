"""What scripts/test learns from CTest's lists of tests (ctest -N
--show-only=json-v1), so that a selection builds and lists only what it
needs:

  test_list.py check < SELECTED.json
      fails naming every test that has no TIMEOUT (a test without one could
      hang the run for ever), and prints the older Windows' labels (winxp,
      win7) among the selected tests, whose Wine prefixes must be prepared;
  test_list.py keep-windows FOLDER < ALL.json
      keeps the Windows tests (named win32.*) of a whole list in FOLDER: as
      tests.json, and as a CTest folder of stand-ins with their names and
      labels, so that CTest's own arguments select among them later without
      starting Wine;
  test_list.py needs TREE=FOLDER... -- SELECTED.json [KEPT.json STAND_INS.json]
      prints, one line a build tree, the tree and the targets that the
      selected tests run (and the kept Windows tests whose stand-ins were
      selected) (the programs named in their commands
      and environments); a tree with no targets after it is to be built
      whole, as some test in it runs something that is not a target of it.
"""
import json
import os
import subprocess
import sys


def tests_of(path_or_file):
    data = json.load(path_or_file) if hasattr(path_or_file, "read") else json.load(open(path_or_file))
    return data["tests"]


def properties(test):
    return {p["name"]: p["value"] for p in test.get("properties", [])}


def check(tests):
    untimed = [test["name"] for test in tests if not properties(test).get("TIMEOUT")]
    if untimed:
        sys.exit("These tests have no TIMEOUT: " + ", ".join(untimed))
    labels = {label for test in tests for label in properties(test).get("LABELS", [])}
    print(" ".join(sorted(labels & {"winxp", "win7"})))


def bracket(text):
    return "[==[" + text + "]==]"


def keep_windows(folder, tests):
    windows = [test for test in tests if test["name"].startswith("win32.")]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "tests.json"), "w") as kept:
        json.dump({"tests": windows}, kept)
    with open(os.path.join(folder, "CTestTestfile.cmake"), "w") as stand_ins:
        for test in windows:
            stand_ins.write(f"add_test({bracket(test['name'])} true)\n")
            labels = properties(test).get("LABELS", [])
            if labels:
                stand_ins.write(f"set_tests_properties({bracket(test['name'])} PROPERTIES LABELS "
                                f"{bracket(';'.join(labels))})\n")


def targets_of(folder):
    """The targets that `cmake --build FOLDER --target NAME` builds."""
    out = subprocess.run(["cmake", "--build", folder, "--target", "help"], capture_output=True, text=True).stdout
    return {line[4:].split()[0] for line in out.splitlines() if line.startswith("... ")}


def needs(trees, tests):
    wanted = {}  # tree: set of targets, or None for the whole tree
    targets = {}
    for test in tests:
        words = list(test.get("command", []))
        words += [value.split("=", 1)[-1] for value in properties(test).get("ENVIRONMENT", [])]
        for word in words:
            for tree, folder in trees.items():
                if not word.startswith(folder + os.sep):
                    continue
                if tree not in targets:
                    targets[tree] = targets_of(folder)
                name = os.path.basename(word)
                name = name[:-4] if name.endswith(".exe") else name
                if tree in wanted and wanted[tree] is None:
                    continue
                if name in targets[tree]:
                    wanted.setdefault(tree, set()).add(name)
                else:
                    wanted[tree] = None
    for tree in trees:
        if tree in wanted:
            print(tree, *sorted(wanted[tree] or []))


def main():
    command = sys.argv[1]
    if command == "check":
        check(tests_of(sys.stdin))
    elif command == "keep-windows":
        keep_windows(sys.argv[2], tests_of(sys.stdin))
    elif command == "needs":
        split = sys.argv.index("--")
        trees = dict(arg.split("=", 1) for arg in sys.argv[2:split])
        lists = sys.argv[split + 1:]
        tests = tests_of(lists[0])
        if len(lists) == 3:  # the kept Windows tests, and the stand-ins selected among them
            kept = {test["name"]: test for test in tests_of(lists[1])}
            tests += [kept[test["name"]] for test in tests_of(lists[2])]
        needs(trees, tests)
    else:
        sys.exit(f"test_list.py: no command {command}")


main()
