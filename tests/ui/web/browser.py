"""Headless Chromium with the page open, as the web tests drive it.

The page is opened from file:// with every request to a network blocked and
every request the browser makes recorded; the clipboard is granted unless a
test says otherwise. Settings come from the environment CTest gives:
KESTRUNE_WEB_PAGE (the page), KESTRUNE_LEGEND_PICTURE (the core's legend
writer), KESTRUNE_AXE (axe.min.js).
"""
import json
import os
import shutil
import struct
import subprocess
import tempfile
import time
import unittest
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

PAGE = os.environ.get("KESTRUNE_WEB_PAGE", "")
GRIN = "\U0001F600"  # a character outside the BMP: a surrogate pair


def units(text):
    """The UTF-16 units of `text`, for a script to build it from: WebDriver
    carries no lone surrogate half in a string."""
    data = text.encode("utf-16-le", "surrogatepass")
    return [data[i] | data[i + 1] << 8 for i in range(0, len(data), 2)]


class Browser:
    def __init__(self, device_scale=1.0, width=640, height=480, clipboard="granted", forced_colors=False,
                 before_page=None, url=None):
        self.profile = tempfile.mkdtemp(prefix="kestrune-web-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--user-data-dir=" + self.profile):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium's sandbox will not run as root
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.cdp("Network.enable", {})
        # A page from a web server of the test's own is checked by the
        # requests it makes instead.
        blocked = ["https://*", "ws://*", "wss://*", "ftp://*"] + ([] if url else ["http://*"])
        self.cdp("Network.setBlockedURLs", {"urls": blocked})
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": device_scale, "mobile": False})
        if forced_colors:
            self.cdp("Emulation.setEmulatedMedia", {"features": [{"name": "forced-colors", "value": "active"}]})
        if clipboard == "granted":
            self.cdp("Browser.grantPermissions", {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        else:
            self.cdp("Browser.grantPermissions", {"permissions": ["clipboardReadWrite"]})
            self.cdp("Browser.setPermission", {"permission": {"name": "clipboard-write"}, "setting": "denied"})
        if before_page:  # a script that runs before the page's own
            self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": before_page})
        self.url = url or "file://" + os.path.abspath(PAGE)
        self.driver.get(self.url)
        self.wait_for("return performance.getEntriesByName('window-painted').length > 0")

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, arguments):
        return self.driver.execute_cdp_cmd(command, arguments)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def wait_for(self, script, timeout=10):
        end = time.monotonic() + timeout
        while not self.js(script):
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for: " + script)
            time.sleep(0.02)

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def actions(self):
        return ActionChains(self.driver)

    def name(self):
        """The name box's text, from its UTF-16 units: WebDriver carries no
        lone surrogate half in a string."""
        units = self.js("const text = document.getElementById('Text1').value;"
                        "return Array.from({length: text.length}, (_, i) => text.charCodeAt(i));")
        return b"".join(unit.to_bytes(2, "little") for unit in units).decode("utf-16-le", "surrogatepass")

    def chooser_text(self):
        return self.js("return document.getElementById('Combo1').value")

    def focused(self):
        return self.js("return document.activeElement.id")

    def set_name(self, text):
        """Starts from `text` in the box, focused, caret at its end."""
        self.js("const box = document.getElementById('Text1'); box.value = arguments[0]; box.focus();"
                "box.setSelectionRange(box.value.length, box.value.length);", text)

    def set_chooser(self, text):
        self.js("document.getElementById('Combo1').value = arguments[0]", text)

    def press(self, *keys):
        self.actions().send_keys(*keys).perform()

    def press_with(self, modifier, key):
        self.actions().key_down(modifier).send_keys(key).key_up(modifier).perform()

    def clipboard(self):
        return self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('REFUSED: ' + e))")

    def put_on_clipboard(self, text):
        done = self.driver.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(() => arguments[1](true), () => arguments[1](false))",
            text)
        assert done, "the test could not set the clipboard"

    def requests(self):
        """Every URL the page asked for, itself included."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent" and message["params"].get("documentURL") == self.url:
                urls.append(message["params"]["request"]["url"])
        return urls

    def console_errors(self):
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def screenshot(self, element_id, around=0):
        """The element's pixels on screen, and `around` CSS pixels round it, in
        device pixels: (width, height, rows of (r, g, b))."""
        box = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                      "return [r.left, r.top, r.width, r.height];", element_id)
        shot = self.cdp("Page.captureScreenshot", {"format": "png", "clip": {
            "x": box[0] - around, "y": box[1] - around, "width": box[2] + 2 * around,
            "height": box[3] + 2 * around, "scale": 1}})
        import base64
        return read_png(base64.b64decode(shot["data"]))


def read_png(data):
    """A PNG of 8-bit RGB or RGBA, not interlaced: (width, height, rows of (r, g, b) tuples)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, chunks, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, header
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(chunks)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def core_legend(scale):
    """The core's legend picture at `scale`: (width, height, rows of (r, g, b))."""
    ppm = subprocess.run([os.environ["KESTRUNE_LEGEND_PICTURE"], str(scale)], check=True,
                         capture_output=True).stdout
    magic, width, height, maximum, pixels = ppm.split(maxsplit=4)
    assert magic == b"P6" and maximum == b"255"
    width, height = int(width), int(height)
    return width, height, [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
                           for y in range(height)]


class PageTest(unittest.TestCase):
    """One browser for the test class; each test starts from a fresh page."""
    browser_options = {}

    @classmethod
    def setUpClass(cls):
        if not PAGE or not os.path.exists(PAGE):
            raise AssertionError("no page at KESTRUNE_WEB_PAGE=" + PAGE)
        cls.browser = Browser(**cls.browser_options)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.browser.driver.get(self.browser.url)
        self.browser.wait_for("return performance.getEntriesByName('window-painted').length > 0")
