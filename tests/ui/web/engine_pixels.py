"""By hand, not a test: how the window differs, control by control, in
Firefox and WebKitGTK from Chromium's. Each engine opens the page at one
device pixel a CSS pixel, nothing focused; each control's crop is compared
with Chromium's: the pixels that differ at all, and those more than 10 %
apart (RGB distance), once as drawn and once with every text made
transparent, which leaves only boxes, borders and backgrounds.
    KESTRUNE_WEB_PAGE=PAGE KESTRUNE_PUPPETEER=DIR python3 engine_pixels.py"""
import time

from browser import open_page

CROPS = ("caption", "Frame1", "Text1", "Command2", "Frame2", "Combo1-box", "Command1", "Label3", "Frame3",
         "Text2", "Frame4", "Image1", "window")
# Style attributes, which the page's policy allows a script to set.
NO_TEXT = """for (const e of document.querySelectorAll('*')) {
      e.style.setProperty('color', 'transparent', 'important');
      e.style.setProperty('-webkit-text-fill-color', 'transparent', 'important');
    }"""


def crops(engine, text):
    b = open_page(engine)
    try:
        b.js("document.activeElement.blur()")
        if not text:
            b.js(NO_TEXT)
        time.sleep(0.2)
        return {name: b.screenshot(name) for name in CROPS}
    finally:
        b.close()


def differing(a, b):
    (width, height, rows), (other_width, other_height, other_rows) = a, b
    if (width, height) != (other_width, other_height):
        return "%dx%d, not %dx%d" % (other_width, other_height, width, height)
    pixels = [(p, q) for row, other in zip(rows, other_rows) for p, q in zip(row, other) if p != q]
    far = [1 for p, q in pixels if sum((i - j) ** 2 for i, j in zip(p, q)) > (0.1 * 255) ** 2 * 3]
    return "%d / %d" % (len(pixels), len(far))


def main():
    for text in (True, False):
        shots = {engine: crops(engine, text) for engine in ("chromium", "firefox", "webkit")}
        print("as drawn:" if text else "text made transparent:")
        print("  %-11s %14s %14s" % ("", "Firefox", "WebKitGTK"))
        for name in CROPS:
            print("  %-11s %14s %14s" % (name, differing(shots["chromium"][name], shots["firefox"][name]),
                                         differing(shots["chromium"][name], shots["webkit"][name])))


if __name__ == "__main__":
    main()
