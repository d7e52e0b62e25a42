"""Reads a PNG file with Pillow, a reader independent of the program's own
PNG writer, and writes its pixels for the tests in C++: a line "WIDTH HEIGHT",
then each pixel's R, G, B and A bytes, rows from the top down.

Strict, as a reader of the icon's files should be: every chunk's CRC is
checked (Image.verify), and so are the zlib stream's checksum and each row's
filter type (the decoder). Only 8-bit RGBA pictures, not interlaced, are
taken, which is what the writer makes. Anything else ends with status 1 and
the reason on standard error.

    python3 png_pixels.py FILE.png
"""

import sys

from PIL import Image, ImageFile


def main(path):
    ImageFile.LOAD_TRUNCATED_IMAGES = False
    with open(path, "rb") as file:
        data = file.read()
    # Image.verify reads the file to its end and checks each chunk's CRC;
    # the picture is then opened again to be decoded.
    with Image.open(path, formats=["PNG"]) as picture:
        picture.verify()
    # IHDR is the first chunk (verify took the file): its bit depth, colour
    # type and interlace method are at fixed places.
    depth, colour_type, interlace = data[24], data[25], data[28]
    if (depth, colour_type, interlace) != (8, 6, 0):
        sys.exit(f"{path}: bit depth {depth}, colour type {colour_type}, interlace {interlace}; "
                 "expected 8-bit RGBA (8, 6) without interlacing (0)")
    with Image.open(path, formats=["PNG"]) as picture:
        picture.load()
        sys.stdout.buffer.write(f"{picture.width} {picture.height}\n".encode())
        sys.stdout.buffer.write(picture.tobytes())


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        main(sys.argv[1])
    except Exception as error:  # Pillow's errors name what is wrong with the file
        sys.exit(f"{sys.argv[1]}: {error}")
