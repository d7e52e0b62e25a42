"""Saves a picture of the page's window as headless Chromium shows it at one
device pixel a CSS pixel: the README's picture of the web page; or, with
--phone, as a phone 360 CSS pixels wide shows it, at two device pixels a
CSS pixel, the window reflowed into one column.
    KESTRUNE_WEB_PAGE=PAGE python3 screenshot.py [--phone] OUT.png"""
import base64
import sys

from browser import Browser


def main(out, phone=False):
    b = Browser(width=520, height=340)
    try:
        if phone:
            b.cdp("Emulation.setDeviceMetricsOverride", {"width": 360, "height": 740, "deviceScaleFactor": 2,
                                                         "mobile": True})
            b.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
            b.driver.get(b.url)
            b.wait_for("return performance.getEntriesByName('window-painted').length > 0")
        box = b.js("const r = document.getElementById('window').getBoundingClientRect();"
                   "return [r.left, r.top, r.width, r.height];")
        shot = b.cdp("Page.captureScreenshot", {"format": "png", "clip": {
            "x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1},
            "captureBeyondViewport": phone})
        with open(out, "wb") as f:
            f.write(base64.b64decode(shot["data"]))
    finally:
        b.close()


if __name__ == "__main__":
    main(sys.argv[-1], phone="--phone" in sys.argv[1:-1])
