#!/usr/bin/python3
"""Finds the window in a screenshot of a compositor that leaves frames to
the program, and checks the title bar the window draws itself above its
client area.

  own_title_bar.py SCREEN.png CLIENT.png X,Y,W,H

CLIENT.png is the window's client area as it is drawn on X; X,Y,W,H a part
of it that may differ (the name box's focus ring). The client area must be
on the screen pixel for pixel but for that part, and above it a bar of one
colour, as wide as it, with a lower edge of another, and two marks on it: the title, from near its left
edge, and the close button, in a square at its right end, and nothing
between (no maximise, no minimise). The title must read at least 4.5 to 1
on the bar. Prints the bar as "x y width height" (screen pixels), or fails
saying what is wrong; exit status 2 when the client area is not found.
"""
import sys

from PIL import Image, ImageChops

from contrast import contrast  # tests/ui/contrast.py, on PYTHONPATH

LEGIBLE = 4.5


def find_client(screen, client, ignored):
    """Where the client area's top-left corner is on the screen, or None."""
    width, height = client.size
    sx, sy, sw, sh = ignored
    # A row of the client area outside the part that may differ, searched
    # for in each row of the screen; each place found is then compared whole.
    probe_row = next(y for y in range(height // 2, height) if not sy <= y < sy + sh)
    probe = client.crop((0, probe_row, width, probe_row + 1)).tobytes()
    mask = Image.new("1", client.size, 1)
    mask.paste(0, (sx, sy, sx + sw, sy + sh))
    for y in range(probe_row, screen.height - (height - probe_row) + 1):
        row = screen.crop((0, y, screen.width, y + 1)).tobytes()
        at = row.find(probe)
        while at >= 0:
            if at % 3 == 0:
                x, top = at // 3, y - probe_row
                part = screen.crop((x, top, x + width, top + height))
                if same_but_for(part, client, mask):
                    return x, top
            at = row.find(probe, at + 1)
    return None


def same_but_for(first, second, mask):
    difference = ImageChops.difference(first, second).convert("L").point(lambda v: 255 if v else 0)
    return ImageChops.multiply(difference.convert("1"), mask).getbbox() is None


def main():
    screen = Image.open(sys.argv[1]).convert("RGB")
    client = Image.open(sys.argv[2]).convert("RGB")
    ignored = tuple(int(n) for n in sys.argv[3].split(","))
    found = find_client(screen, client, ignored)
    if found is None:
        print("the window's client area is not on the screen", file=sys.stderr)
        sys.exit(2)
    left, client_top = found
    width = client.width
    if client_top == 0:
        sys.exit("nothing above the client area: no title bar")
    # The bar's lower edge: lines of one colour across it.
    def row(y):
        return {screen.getpixel((left + x, y)) for x in range(width)}
    edge = row(client_top - 1)
    if len(edge) != 1:
        sys.exit(f"no edge between the title bar and the client area at ({left}, {client_top - 1})")
    bottom = client_top - 1
    while bottom > 0 and row(bottom - 1) == edge:
        bottom -= 1
    # The bar's colour is the one at its left edge above that; the bar goes
    # up as far as that colour does there.
    bar = screen.getpixel((left, bottom - 1))
    top = bottom
    while top > 0 and screen.getpixel((left, top - 1)) == bar:
        top -= 1
    height = client_top - top
    ink = [x for x in range(width)
           if any(screen.getpixel((left + x, y)) != bar for y in range(top, bottom))]
    where = f"on the bar at ({left}, {top}), {width}x{height}"
    # The close button is the square at the bar's right end; the title
    # starts at its left and ends before its middle (it is not long).
    close = [x for x in ink if x >= width - height]
    title = [x for x in ink if x < width - height]
    if not close:
        sys.exit(f"no close button {where}")
    if not title or title[0] >= height:
        sys.exit(f"no title at the left {where}")
    between = [x for x in title if x >= width // 2]
    if between:
        sys.exit(f"marks between the title and close {where}, from column {between[0]} (maximise, minimise?)")
    title = (title[0], title[-1])
    title_colours = {screen.getpixel((left + x, y)) for x in range(title[0], title[1] + 1)
                     for y in range(top, bottom)}
    best = max(contrast(bar, colour) for colour in title_colours)
    if best < LEGIBLE:
        sys.exit(f"the title reads {best:.2f} to 1 {where}, less than {LEGIBLE}")
    print(left, top, width, height)


if __name__ == "__main__":
    main()
