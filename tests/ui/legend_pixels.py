"""The colour legend as a screen shows it at a scale, checked from a
screenshot: each row's swatch as large as the scale makes the described
19 x 6 pixels, in its place, framed in black and of its row's colour; the
rows as far apart as the scale makes 8 pixels; the longest label reaching
as far right; and nothing in the picture's place but the legend's own
colours, so no pixel is blended. The figures are the described picture's
and the colour table's, worked out here, not read from the program.

    legend_pixels.py SHOT.ppm LEFT TOP SCALE

checks the legend's place at (LEFT, TOP), in the screenshot's pixels, shown
at SCALE screen pixels a picture pixel."""
import sys

BACKGROUND = (224, 224, 224)
INK = (0, 0, 0)
SWATCHES = [
    (255, 255, 255), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
    (0, 255, 255), (0, 0, 0), (127, 127, 127), (112, 45, 7), (127, 0, 0), (0, 127, 0),
    (127, 127, 0), (0, 0, 127), (86, 77, 40), (76, 94, 54), (55, 111, 101), (0, 85, 114),
    (84, 100, 126), (30, 42, 99), (102, 9, 123), (112, 94, 97), (152, 0, 83), (150, 0, 24),
    (112, 45, 7), (84, 73, 42), (97, 169, 151), (203, 143, 57), (207, 131, 22), (255, 128, 32),
]
LEGEND_COLOURS = {BACKGROUND, INK, *SWATCHES}
WIDTH, HEIGHT = 109, 243
FILL_LEFT, FILL_RIGHT = 5, 24  # the fill inside the outline: x 5 to 23
LABEL_END = 102  # the longest label's last column is x = 101


def fill_of(row):
    """The fill of row `row` (1 to 30) as (left, top, right, bottom) picture
    pixels, the right and bottom ones past it. The black swatch of row 8
    runs into its outline and those of the rows above and below it."""
    if SWATCHES[row - 1] == INK:
        return FILL_LEFT - 1, 8 * row - 8, FILL_RIGHT + 1, 8 * row + 2
    return FILL_LEFT, 8 * row - 6, FILL_RIGHT, 8 * row


def check(rows, left, top, scale):
    """`rows` a screenshot (rows of (r, g, b)); the legend's place at (left,
    top). Returns the faults found, as sentences."""
    faults = []
    near = lambda got, want, slack: abs(got - want) <= slack
    at = lambda x, y: tuple(rows[y][x][:3])
    tops = {}
    for row in range(1, 31):
        want = SWATCHES[row - 1]
        f_left, f_top, f_right, f_bottom = fill_of(row)
        x = int(left + (f_left + f_right) / 2 * scale)
        y = int(top + (f_top + f_bottom) / 2 * scale)
        if at(x, y) != want:
            faults.append("row %d: the swatch's middle (%d, %d) is %s, not %s" % (row, x, y, at(x, y), want))
            continue
        x0 = x
        while at(x0 - 1, y) == want:
            x0 -= 1
        x1 = x
        while at(x1, y) == want:
            x1 += 1
        y0 = y
        while at(x, y0 - 1) == want:
            y0 -= 1
        y1 = y
        while at(x, y1) == want:
            y1 += 1
        tops[row] = y0
        width, height = (f_right - f_left) * scale, (f_bottom - f_top) * scale
        if not (near(x1 - x0, width, 1) and near(y1 - y0, height, 1)):
            faults.append("row %d: the swatch is %d x %d, not %.2f x %.2f" % (row, x1 - x0, y1 - y0, width, height))
        if not (near(x0, left + f_left * scale, 1.5) and near(y0, top + f_top * scale, 1.5)):
            faults.append("row %d: the swatch starts at (%d, %d), not (%.2f, %.2f)" %
                          (row, x0, y0, left + f_left * scale, top + f_top * scale))
        if want != INK:
            outline = {at(x0 - 1, y), at(x1, y), at(x, y0 - 1), at(x, y1)}
            if outline != {INK}:
                faults.append("row %d: the swatch's outline is %s, not black" % (row, sorted(outline)))
    if 2 in tops and 30 in tops and not near(tops[30] - tops[2], 28 * 8 * scale, 1):
        faults.append("rows 2 to 30 span %d pixels, not %.2f" % (tops[30] - tops[2], 28 * 8 * scale))
    # Every pixel of the place, but for its outermost rows and columns,
    # which may fall on the place's edge, is one of the legend's colours.
    x_end, y_end = int(left + WIDTH * scale), int(top + HEIGHT * scale)
    strange = {}
    rightmost_ink = -1
    for y in range(int(top) + 1, y_end - 1):
        for x in range(int(left) + 1, x_end - 1):
            colour = at(x, y)
            if colour not in LEGEND_COLOURS:
                strange.setdefault(colour, (x, y))
            elif colour == INK and x > rightmost_ink:
                rightmost_ink = x
    for colour, (x, y) in list(strange.items())[:5]:
        faults.append("(%d, %d) is %s, which is none of the legend's colours" % (x, y, colour))
    if len(strange) > 5:
        faults.append("and %d more colours that are not the legend's" % (len(strange) - 5))
    if not near(rightmost_ink + 1, left + LABEL_END * scale, 1.5):
        faults.append("the labels end at x = %d, not %.2f" % (rightmost_ink + 1, left + LABEL_END * scale))
    return faults


def read_ppm(path):
    """A binary PPM (as ImageMagick's convert writes one) as rows of (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    magic, width, height, maximum, pixels = data.split(maxsplit=4)
    assert magic == b"P6" and maximum == b"255", "not an 8-bit binary PPM"
    width, height = int(width), int(height)
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


if __name__ == "__main__":
    shot, left, top, scale = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
    found = check(read_ppm(shot), left, top, scale)
    for fault in found:
        print("FAIL: legend at scale %g: %s" % (scale, fault), file=sys.stderr)
    if found:
        sys.exit(1)
    print("legend at scale %g: 30 swatches in place, only the legend's colours" % scale)
