"""The failure report's box where the window draws its own title bar, as a
screen reader meets it over AT-SPI: the name "Bob" is set in the name box
and Copy Name pressed, as an assistive tool does; the clipboard refuses
(headless weston offers the program no seat to take it with), and the box
that tells it must show its own title bar: the title as a label and one
button besides its OK, Close. Pressing Close answers the box; the window
then goes on with the name kept.

    /usr/bin/python3 report_box_atspi.py PROCESS_ID
"""

import sys
import time

import pyatspi

from title_bar_atspi import TITLE, descendants, find_window


def shown(accessible):
    return [a for a in descendants(accessible) if a.getState().contains(pyatspi.STATE_SHOWING)]


def press(button):
    action = button.queryAction()
    presses = [i for i in range(action.nActions) if action.getName(i).lower() == "press"]
    if not presses:
        sys.exit(f"FAIL: {button.name} offers no press")
    action.doAction(presses[0])


def open_boxes(app):
    boxes = []
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRoleName() == "alert" and child.getState().contains(pyatspi.STATE_SHOWING):
            boxes.append(child)
    return boxes


def wait_for(what, condition, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what}")


def main():
    window = find_window(int(sys.argv[1]))
    if window is None:
        sys.exit("FAIL: the program did not appear on the accessibility bus")
    app = window.parent
    name_box = [a for a in shown(window) if a.getRoleName() == "text" and a.name == "Your name"][0]
    name_box.queryEditableText().setTextContents("Bob")
    copy = [a for a in shown(window) if a.getRoleName() == "push button" and a.name == "Copy Name"][0]
    press(copy)
    box = wait_for("no box told that the clipboard refused", lambda: open_boxes(app))[0]
    parts = wait_for("the box shows nothing", lambda: shown(box))
    titles = [a for a in parts if a.getRoleName() == "label" and a.name == TITLE]
    if len(titles) != 1:
        sys.exit(f"FAIL: {len(titles)} shown labels in the box read the title")
    buttons = sorted((a.name, a) for a in parts if a.getRoleName() == "push button")
    names = [name for name, _ in buttons]
    if names != ["Close", "OK"]:
        sys.exit(f"FAIL: the box shows the buttons {names}, not its OK and the title bar's Close")
    press(dict(buttons)["Close"])
    wait_for("Close did not answer the box", lambda: not open_boxes(app))
    text = name_box.queryText()
    kept = text.getText(0, text.characterCount)
    if kept != "Bob":
        sys.exit(f"FAIL: the name box holds {kept!r} after the box, not 'Bob'")
    print("the report box's Close answered it")


if __name__ == "__main__":
    main()
