#!/usr/bin/env python3
"""Reads the contrast of the text in parts of a screenshot.

    text_contrast.py SCREENSHOT.ppm LEAST NAME:X,Y,W,H...

For each part: what the text stands on is the colour most of its pixels
have, and the text's colour the pixel that stands out most from it (the
middle of a stroke, past any smoothing); their contrast is measured as the
Web Content Accessibility Guidelines do. Prints each part, and fails when a
part shows no text or reads below LEAST to 1.
"""
import sys
from collections import Counter

from contrast import contrast  # tests/ui/contrast.py, on PYTHONPATH


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]


def main():
    path, least, parts = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
    width, _, pixels = read_ppm(path)
    failed = False
    for part in parts:
        name, box = part.split(":")
        x, y, w, h = (int(v) for v in box.split(","))
        shown = [tuple(pixels[3 * (row * width + col):3 * (row * width + col) + 3])
                 for row in range(y, y + h) for col in range(x, x + w)]
        background = Counter(shown).most_common(1)[0][0]
        text = max(shown, key=lambda p: contrast(p, background))
        ratio = contrast(text, background)
        print(f"{name}: #{bytes(text).hex()} on #{bytes(background).hex()}, {ratio:.2f} to 1")
        if text == background:
            print(f"  no text in {name}")
            failed = True
        elif ratio < least:
            failed = True
    sys.exit(1 if failed else 0)


main()
