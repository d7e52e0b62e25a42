#!/usr/bin/python3
"""The window of APP_ID (a Wayland app_id, or an X window's class) in
sway's tree (swaymsg -t get_tree on standard input), as shell
assignments: X, Y, WIDTH, HEIGHT of its client area on the screen,
FLOATING, TITLE_HEIGHT (of the title bar sway draws, 0 for none), TITLE,
SHELL (xdg_shell: native Wayland; xwayland) and SURFACE, the size the
window drew itself at (WIDTHxHEIGHT). Nothing when it has none.

  swaymsg -t get_tree | sway_window.py APP_ID
"""
import json
import shlex
import sys


def views(node, floating=False):
    x_class = (node.get("window_properties") or {}).get("class")
    if sys.argv[1] in (node.get("app_id"), x_class):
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
        f"TITLE={shlex.quote(view.get('name') or '')}", f"SHELL={view.get('shell', '')}",
        f"SURFACE={view['geometry']['width']}x{view['geometry']['height']}",
    ]))
    break
