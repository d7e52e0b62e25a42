"""A screen reader's view of the running program, read over AT-SPI.

Finds the program (by its process id) on the accessibility bus, checks the
role and name of each control a user reaches and of the window, the
legend's name and description, and then presses Tab with xdotool and checks
which control each focus event announces; then edits the name box as an
assistive tool does, and takes each edit back with Ctrl+Z.

    /usr/bin/python3 atspi_client.py PROCESS_ID X_WINDOW_ID
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Kestrune [~] Color Name Maker"
LEGEND_DESCRIPTION = "Lists the 30 colors by label, each beside its swatch"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def labels_of(accessible):
    """The names of the objects that label this one (the labelled-by relation)."""
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def called(accessible):
    """What a screen reader calls the object. Qt on Linux names a combo box by
    its current text, as GTK does, and a screen reader takes its purpose from
    the label that names it instead."""
    if accessible.getRoleName() == "combo box":
        labels = labels_of(accessible)
        return labels[0] if labels else ""
    return accessible.name


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def find_program(process_id, seconds=20):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == process_id and app.childCount > 0:
                return app
        time.sleep(0.1)
    return None


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)


def check_tree(app):
    check(app.childCount == 1, f"the program shows {app.childCount} top-level objects, not 1")
    window = app.getChildAtIndex(0)
    check(window.getRoleName() == "frame", f"the window is a {window.getRoleName()!r}, not a frame")
    check(window.name == TITLE, f"the window is named {window.name!r}")

    shown = [a for a in descendants(window) if showing(a)]
    # Each control a user reaches, by role and by what it is called.
    for role, name in [("text", "Your name"), ("combo box", "Color"), ("push button", "Add"),
                       ("push button", "Copy Name"), ("text", "Read me")]:
        found = [a for a in shown if a.getRoleName() == role and called(a) == name]
        check(len(found) == 1, f"{len(found)} shown {role} called {name!r}")
    # No control a user can reach goes unnamed.
    for a in shown:
        if a.getRoleName() in ("text", "combo box", "push button", "image", "label"):
            parent_role = a.parent.getRoleName() if a.parent else ""
            if parent_role == "combo box":
                continue  # the combo box's own edit field and list
            check(called(a).strip() != "", f"a shown {a.getRoleName()} has no name")

    legends = [a for a in shown if a.getRoleName() == "image"]
    if check(len(legends) == 1, f"{len(legends)} pictures shown, not 1"):
        legend = legends[0]
        check(legend.name == "Color legend", f"the legend is named {legend.name!r}")
        check(legend.description == LEGEND_DESCRIPTION, f"the legend is described as {legend.description!r}")

    # The label that names the chooser is not on the screen.
    for label in (a for a in descendants(window) if a.getRoleName() == "label" and a.name == "Color"):
        check(not showing(label), "the chooser's naming label is shown")


def check_focus_events(window_id):
    events = []

    def on_focus(event):
        if event.detail1 == 1:
            events.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    pump(0.5)
    events.clear()
    # From the name box, where the focus starts, round the four stops.
    steps = [("Tab", "combo box", "Color"), ("Tab", "push button", "Add"),
             ("Tab", "push button", "Copy Name"), ("Tab", "text", "Your name"),
             ("Tab", "combo box", "Color"), ("shift+Tab", "text", "Your name")]
    for key, role, name in steps:
        subprocess.run(["xdotool", "key", key], check=True)
        deadline = time.monotonic() + 5
        while not events and time.monotonic() < deadline:
            pump(0.05)
        if not check(events, f"{key} to {name!r}: no focus event"):
            continue
        source = events[-1]
        heard = (source.getRoleName(), called(source))
        check(heard == (role, name), f"{key}: focus announced {heard}, expected {(role, name)}")
        events.clear()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")


def check_editable_text(app, window_id):
    """What an on-screen keyboard or a dictation tool does to the name box:
    each edit by the insertion rule, the name's tail kept, Ctrl+Z taking it
    back."""
    window = app.getChildAtIndex(0)
    boxes = [a for a in descendants(window) if a.getRoleName() == "text" and called(a) == "Your name"]
    if not check(len(boxes) == 1, f"{len(boxes)} name boxes on the accessibility bus"):
        return
    box = boxes[0]
    editable, text = box.queryEditableText(), box.queryText()
    name = lambda: text.getText(0, -1)
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    # (the edit, what it gives, and whether Ctrl+Z then brings back "Hero")
    edits = [(lambda: editable.insertText(2, "x\ny", 3), "Hexro", True),
             (lambda: editable.insertText(2, "x\u2028y", 3), "Hexro", True),
             (lambda: editable.insertText(0, "\n", 1), "Hero", False),
             (lambda: editable.setTextContents("Bob\tby\nnext"), "Bobby", True),
             (lambda: editable.deleteText(1, 3), "Ho", True)]
    for edit, after, undone in edits:
        editable.setTextContents("Hero")
        pump(0.2)
        edit()
        pump(0.2)
        check(name() == after, f"an assistive tool's edit left {name()!r}, not {after!r}")
        if undone:
            subprocess.run(["xdotool", "key", "ctrl+z"], check=True)
            pump(0.3)
            check(name() == "Hero", f"Ctrl+Z after an assistive tool's edit left {name()!r}")


def main():
    process_id, window_id = int(sys.argv[1]), sys.argv[2]
    app = find_program(process_id)
    if app is None:
        print("FAIL: the program did not appear on the accessibility bus", file=sys.stderr)
        return 1
    check_tree(app)
    check_focus_events(window_id)
    check_editable_text(app, window_id)
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if failures:
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
