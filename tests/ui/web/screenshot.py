"""Saves a picture of the page's window as headless Chromium shows it at one
device pixel a CSS pixel: the README's picture of the web page.
    KESTRUNE_WEB_PAGE=PAGE python3 screenshot.py OUT.png"""
import base64
import sys

from browser import Browser


def main(out):
    b = Browser(width=520, height=340)
    try:
        box = b.js("const r = document.getElementById('window').getBoundingClientRect();"
                   "return [r.left, r.top, r.width, r.height];")
        shot = b.cdp("Page.captureScreenshot", {"format": "png", "clip": {
            "x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1}})
        with open(out, "wb") as f:
            f.write(base64.b64decode(shot["data"]))
    finally:
        b.close()


if __name__ == "__main__":
    main(sys.argv[1])
