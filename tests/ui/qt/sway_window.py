#!/usr/bin/python3
"""The window of APP_ID in sway's tree (swaymsg -t get_tree on standard
input), as shell assignments: X, Y, WIDTH, HEIGHT of its client area on
the screen, FLOATING, TITLE_HEIGHT (of the title bar sway draws, 0 for
none) and TITLE. Nothing when it has none.

  swaymsg -t get_tree | sway_window.py APP_ID
"""
import json
import shlex
import sys


def views(node, floating=False):
    if node.get("app_id") == sys.argv[1]:
        yield node, floating
    for child in node.get("nodes", []):
        yield from views(child, floating)
    for child in node.get("floating_nodes", []):
        yield from views(child, True)


for view, floating in views(json.load(sys.stdin)):
    rect, inner = view["rect"], view["window_rect"]
    print(" ".join([
        f"X={rect['x'] + inner['x']}", f"Y={rect['y'] + inner['y']}",
        f"WIDTH={inner['width']}", f"HEIGHT={inner['height']}",
        f"FLOATING={str(floating).lower()}", f"TITLE_HEIGHT={view['deco_rect']['height']}",
        f"TITLE={shlex.quote(view.get('name') or '')}",
    ]))
    break
