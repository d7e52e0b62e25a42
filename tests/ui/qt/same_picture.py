#!/usr/bin/python3
"""Whether two pictures of the window's client area are the same, pixel
for pixel, outside the rectangles given (x,y,width,height: parts that may
differ, as a focus ring). Prints where they differ and fails if they do.

  same_picture.py A.png B.png [X,Y,W,H ...]
"""
import sys

from PIL import Image, ImageChops


def main():
    first, second = (Image.open(name).convert("RGB") for name in sys.argv[1:3])
    if first.size != second.size:
        sys.exit(f"the pictures are {first.size} and {second.size}")
    mask = Image.new("1", first.size, 1)
    for part in sys.argv[3:]:
        x, y, width, height = (int(n) for n in part.split(","))
        mask.paste(0, (x, y, x + width, y + height))
    difference = ImageChops.difference(first, second).convert("L").point(lambda v: 255 if v else 0)
    box = ImageChops.multiply(difference.convert("1"), mask).getbbox()
    if box:
        sys.exit(f"the pictures differ within {box}")


if __name__ == "__main__":
    main()
