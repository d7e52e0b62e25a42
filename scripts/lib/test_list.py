"""Reads CTest's list of the selected tests (ctest -N --show-only=json-v1) on
standard input, fails naming every test that has no TIMEOUT (a test without
one could hang the run for ever), and prints the older Windows' labels
(winxp, win7) among them, whose Wine prefixes must then be prepared."""
import json
import sys

tests = json.load(sys.stdin)["tests"]
properties = [{p["name"]: p["value"] for p in test.get("properties", [])} for test in tests]
untimed = [test["name"] for test, props in zip(tests, properties) if not props.get("TIMEOUT")]
if untimed:
    sys.exit("These tests have no TIMEOUT: " + ", ".join(untimed))
labels = {label for props in properties for label in props.get("LABELS", [])}
print(" ".join(sorted(labels & {"winxp", "win7"})))
