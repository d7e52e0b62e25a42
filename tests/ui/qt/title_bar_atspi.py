"""The window's own title bar as a screen reader meets it, over AT-SPI:
the title shown as a label, one button besides the window's own two,
named Close, and pressing it as an assistive tool does (the button's
action). Whether the program then ends is the caller's to see.

    /usr/bin/python3 title_bar_atspi.py PROCESS_ID
"""

import sys

import pyatspi

from atspi_client import descendants, find_program

TITLE = "Kestrune [~] Color Name Maker"


def find_window(process_id):
    app = find_program(process_id, seconds=15)
    return app.getChildAtIndex(0) if app is not None else None


def main():
    window = find_window(int(sys.argv[1]))
    if window is None:
        sys.exit("FAIL: the program did not appear on the accessibility bus")
    if window.name != TITLE:
        sys.exit(f"FAIL: the window is named {window.name!r}")
    shown = [a for a in descendants(window) if a.getState().contains(pyatspi.STATE_SHOWING)]
    titles = [a for a in shown if a.getRoleName() == "label" and a.name == TITLE]
    if len(titles) != 1:
        sys.exit(f"FAIL: {len(titles)} shown labels read the title")
    buttons = sorted((a.name, a) for a in shown if a.getRoleName() == "push button")
    names = [name for name, _ in buttons]
    if names != ["Add", "Close", "Copy Name"]:
        sys.exit(f"FAIL: the window shows the buttons {names}, not Add, Copy Name and the title bar's Close")
    close = dict(buttons)["Close"]
    action = close.queryAction()
    presses = [i for i in range(action.nActions) if action.getName(i).lower() == "press"]
    if not presses:
        sys.exit(f"FAIL: Close offers no press: {[action.getName(i) for i in range(action.nActions)]}")
    action.doAction(presses[0])
    print("pressed Close")


if __name__ == "__main__":
    main()
