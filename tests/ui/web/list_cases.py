"""Prints the cases of the page's test files, one a line as FILE CASE (the
file's test name in CTest, and the case's id for python3 -m unittest), so
that CTest can run one case alone:

    list_cases.py main_window name_box ...
"""
import sys
import unittest


def cases(suite):
    for test in suite:
        if isinstance(test, unittest.TestSuite):
            yield from cases(test)
        else:
            yield test.id()


for name in sys.argv[1:]:
    for case in cases(unittest.defaultTestLoader.loadTestsFromName(name + "_test")):
        print(name, case)
