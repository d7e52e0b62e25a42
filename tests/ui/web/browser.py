"""The page open in a browser, as the web tests drive it: headless Chromium
(Browser, through Selenium and DevTools), Firefox (through npm's
puppeteer-core over WebDriver BiDi, by a Node.js bridge) or WebKitGTK
(MiniBrowser through WebKitWebDriver, on a virtual display of its own).
What every engine gives, and the tests that run in all three use, is Page's;
the Chromium-only tests use DevTools besides.

The page is opened from file://; in Chromium every request to a network is
blocked and every request the browser makes recorded, and the clipboard is
granted unless a test says otherwise. Settings come from the environment
CTest gives: KESTRUNE_WEB_PAGE (the page), KESTRUNE_LEGEND_PICTURE (the
core's legend writer), KESTRUNE_AXE (axe.min.js), KESTRUNE_WEB_ENGINE (the
engine of the tests that run in each: chromium, firefox or webkit) and
KESTRUNE_PUPPETEER (the folder npm installed puppeteer-core into).
"""
import base64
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
from selenium.webdriver.webkitgtk.service import Service as WebKitService

PAGE = os.environ.get("KESTRUNE_WEB_PAGE", "")
GRIN = "\U0001F600"  # a character outside the BMP: a surrogate pair
PAINTED = "return performance.getEntriesByName('window-painted').length > 0"


def units(text):
    """The UTF-16 units of `text`, for a script to build it from: WebDriver
    carries no lone surrogate half in a string."""
    data = text.encode("utf-16-le", "surrogatepass")
    return [data[i] | data[i + 1] << 8 for i in range(0, len(data), 2)]


class Page:
    """The page in one engine. An engine gives js (a script's body, which
    returns its result), js_async (the same, whose last argument is the
    callback its result goes to), press, press_with and press_chord (keys
    as Selenium's Keys names them), click, type, capture (device pixels of
    a CSS rectangle of the viewport, as PNG), console_errors, reload,
    clipboard and put_on_clipboard; the rest is built on them here."""

    def wait_for(self, script, timeout=10):
        end = time.monotonic() + timeout
        while not self.js(script):
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for: " + script)
            time.sleep(0.02)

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

    def focus(self, element_id):
        self.js("document.getElementById(arguments[0]).focus()", element_id)

    def set_name(self, text):
        """Starts from `text` in the box, focused, caret at its end."""
        self.js("const box = document.getElementById('Text1'); box.value = arguments[0]; box.focus();"
                "box.setSelectionRange(box.value.length, box.value.length);", text)

    def set_chooser(self, text):
        self.js("document.getElementById('Combo1').value = arguments[0]", text)

    def box(self, element_id):
        """The element's place in the viewport, in CSS pixels: [left, top, width, height]."""
        return self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height];", element_id)

    def ratio(self):
        return self.js("return window.devicePixelRatio")

    def screenshot(self, element_id, around=0):
        """The element's pixels on screen, and `around` CSS pixels round it, in
        device pixels: (width, height, rows of (r, g, b))."""
        left, top, width, height = self.box(element_id)
        return read_png(self.capture(left - around, top - around, width + 2 * around, height + 2 * around))


class SeleniumPage(Page):
    """An engine Selenium drives (Chromium, WebKitGTK): self.driver."""

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def js_async(self, script, *arguments):
        return self.driver.execute_async_script(script, *arguments)

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def actions(self):
        return ActionChains(self.driver)

    def press(self, *keys):
        self.actions().send_keys(*keys).perform()

    def press_with(self, modifier, key):
        self.press_chord(modifier, key)

    def press_chord(self, *keys):
        """The keys but the last held down while the last is pressed."""
        actions = self.actions()
        for key in keys[:-1]:
            actions.key_down(key)
        actions.send_keys(keys[-1])
        for key in reversed(keys[:-1]):
            actions.key_up(key)
        actions.perform()

    def click(self, element_id):
        self.element(element_id).click()

    def type(self, text):
        self.actions().send_keys(text).perform()

    def reload(self):
        self.driver.get(self.url)
        self.wait_for(PAINTED)


class PromptService:
    """A WebDriver service (chromedriver, WebKitWebDriver) waited for in steps
    of 10 ms: Selenium's own start looks for its port every half second,
    where the driver listens after a few milliseconds. Mixed in before
    Selenium's Service of the driver."""

    def start(self):
        self._start_process(self.path)
        end = time.monotonic() + 30
        while not self.is_connectable():
            self.assert_process_still_running()
            if time.monotonic() > end:
                raise AssertionError("the driver %s did not listen on port %d within 30 s" % (self.path, self.port))
            time.sleep(0.01)


class PromptChromeService(PromptService, Service):
    pass


class PromptWebKitService(PromptService, WebKitService):
    pass


class Browser(SeleniumPage):
    """Headless Chromium, through Selenium and DevTools."""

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
        # The first tab opens on a blank page: chromedriver names none, and
        # Debian's Chromium would open its new tab page, which loads its
        # search engine's page from the network (before the blocking below)
        # and holds the first command until that fails, 1 to 5 s later.
        options.add_experimental_option("prefs", {"session.restore_on_startup": 4,
                                                  "session.startup_urls": ["about:blank"]})
        self.driver = webdriver.Chrome(service=PromptChromeService("/usr/bin/chromedriver"), options=options)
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
        # The tab opened on about:blank is not the focused one, as the new
        # tab page was: made so, the page has the focus a window in front
        # has (the clipboard's API works only in a focused document).
        self.cdp("Page.bringToFront", {})
        if before_page:  # a script that runs before the page's own
            self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": before_page})
        self.url = url or "file://" + os.path.abspath(PAGE)
        self.reload()

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, arguments):
        return self.driver.execute_cdp_cmd(command, arguments)

    def capture(self, left, top, width, height):
        shot = self.cdp("Page.captureScreenshot", {"format": "png", "clip": {
            "x": left, "y": top, "width": width, "height": height, "scale": 1}})
        return base64.b64decode(shot["data"])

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


# Selenium's names of the keys the tests press, as puppeteer names them.
PUPPETEER_KEYS = {Keys.TAB: "Tab", Keys.SHIFT: "Shift", Keys.CONTROL: "Control", Keys.ALT: "Alt",
                  Keys.ENTER: "Enter", Keys.ESCAPE: "Escape", Keys.BACKSPACE: "Backspace", Keys.DELETE: "Delete",
                  Keys.UP: "ArrowUp", Keys.DOWN: "ArrowDown", Keys.LEFT: "ArrowLeft", Keys.RIGHT: "ArrowRight",
                  Keys.HOME: "Home", Keys.END: "End"}


class Firefox(Page):
    """Debian's Firefox ESR, headless, driven by npm's puppeteer-core over
    WebDriver BiDi through firefox_bridge.js, a Node.js process of its own."""
    def __init__(self, device_scale=1.0, width=640, height=480):
        self.profile = tempfile.mkdtemp(prefix="kestrune-firefox-")
        home = os.path.join(self.profile, "home")
        os.mkdir(home)
        bridge = os.path.join(os.path.dirname(os.path.abspath(__file__)), "firefox_bridge.js")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_CACHE_HOME=home, MOZ_HEADLESS="1")
        self.process = subprocess.Popen(
            ["node", bridge, os.environ["KESTRUNE_PUPPETEER"], os.path.join(self.profile, "profile")],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env, text=True, encoding="utf-8")
        self.url = "file://" + os.path.abspath(PAGE)
        self.ask("open", width=width, height=height, scale=device_scale)
        self.reload()

    def ask(self, op, **arguments):
        self.process.stdin.write(json.dumps(dict(arguments, op=op)) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise AssertionError("the Firefox bridge ended (%s)" % self.process.wait())
        answer = json.loads(line)
        if "error" in answer:
            raise AssertionError("Firefox: %s: %s" % (op, answer["error"]))
        return answer["ok"]

    def close(self):
        try:
            self.ask("close")
        finally:
            self.process.stdin.close()
            self.process.wait(timeout=30)
            self.process.stdout.close()
            shutil.rmtree(self.profile, ignore_errors=True)

    def js(self, script, *arguments):
        return self.ask("evaluate", script="(function () {%s}).apply(null, %s)" % (script, json.dumps(arguments)))

    def js_async(self, script, *arguments):
        return self.ask("evaluate", script="new Promise((done) => (function () {%s}).apply(null, %s.concat([done])))"
                        % (script, json.dumps(arguments)))

    def press(self, *keys):
        for key in keys:
            self.ask("key", action="press", key=PUPPETEER_KEYS.get(key, key))

    def press_with(self, modifier, key):
        self.press_chord(modifier, key)

    def press_chord(self, *keys):
        for key in keys[:-1]:
            self.ask("key", action="down", key=PUPPETEER_KEYS[key])
        try:
            self.press(keys[-1])
        finally:
            for key in reversed(keys[:-1]):
                self.ask("key", action="up", key=PUPPETEER_KEYS[key])

    def click(self, element_id):
        left, top, width, height = self.box(element_id)
        self.ask("click", x=left + width / 2, y=top + height / 2)

    def type(self, text):
        self.ask("type", text=text)

    def capture(self, left, top, width, height):
        return base64.b64decode(self.ask("screenshot", clip={"x": left, "y": top, "width": width, "height": height}))

    def reload(self):
        self.ask("goto", url=self.url)
        self.wait_for(PAINTED)

    def console_errors(self):
        return self.ask("errors")

    def clipboard(self):
        return self.js_async("navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('REFUSED: ' + e))")

    def put_on_clipboard(self, text):
        done = self.js_async(
            "navigator.clipboard.writeText(arguments[0]).then(() => arguments[1](true), () => arguments[1](false))",
            text)
        assert done, "the test could not set the clipboard"


class VirtualDisplay:
    """Xvfb on the first free display (-displayfd), with a D-Bus session bus
    and HOME and XDG folders of its own: env holds what a client needs."""

    def __init__(self, folder, width=1280, height=1024):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % (width, height),
                                      "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            display = f.readline().strip()
        if not display:
            raise AssertionError("Xvfb did not start")
        home, runtime = os.path.join(folder, "home"), os.path.join(folder, "runtime")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700)
        bus = "unix:path=" + os.path.join(runtime, "bus")
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--address=" + bus],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=":" + display, HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        XDG_DATA_HOME=os.path.join(home, ".local/share"), DBUS_SESSION_BUS_ADDRESS=bus,
                        NO_AT_BRIDGE="1")
        end = time.monotonic() + 10
        while not os.path.exists(os.path.join(runtime, "bus")):
            if time.monotonic() > end:
                raise AssertionError("the session bus did not start")
            time.sleep(0.02)

    def close(self):
        for process in (self.bus, self.xvfb):
            process.terminate()
            process.wait(timeout=10)


# MiniBrowser under automation writes none of the page's console out (its
# option to do so works only in the windows it opens itself): the tests
# catch what the page sends there once it has started, uncaught errors and
# console.error alike.
WATCH_ERRORS = """window.kestruneErrors = [];
    const keep = (what) => window.kestruneErrors.push(String(what));
    window.addEventListener('error', (e) => keep(e.message));
    window.addEventListener('unhandledrejection', (e) => keep(e.reason));
    const error = console.error.bind(console);
    console.error = (...what) => { keep(what.join(' ')); error(...what); };"""
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
# The narrowest window MiniBrowser makes, in CSS pixels: narrower screens
# are an iframe of that width in a page of the test's own.
MINIBROWSER_NARROWEST = 447


class WebKit(SeleniumPage):
    """WebKitGTK: Debian's MiniBrowser driven by WebKitWebDriver, on a
    virtual display of its own; GDK_SCALE gives whole device pixel ratios.
    The clipboard is the display's, read and written with xclip."""
    def __init__(self, device_scale=1, width=640, height=480):
        assert device_scale == int(device_scale), "GDK_SCALE takes whole ratios only"
        self.profile = tempfile.mkdtemp(prefix="kestrune-webkit-")
        self.display = VirtualDisplay(self.profile)
        self.env = dict(self.display.env, GDK_SCALE=str(int(device_scale)), GDK_DPI_SCALE="1")
        self.log = os.path.join(self.profile, "driver.log")
        self.clipboard_owners = []
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        # Selenium's WebKitGTK driver takes no environment for its service:
        # the service runs on the display, and Selenium speaks to it.
        self.service = PromptWebKitService("/usr/bin/WebKitWebDriver", log_path=self.log, env=self.env)
        try:
            self.service.start()
            self.driver = webdriver.Remote(command_executor=self.service.service_url, options=options)
        except Exception:
            self.service.stop()
            self.display.close()
            raise
        self.page_url = "file://" + os.path.abspath(PAGE)
        self.frame = width < MINIBROWSER_NARROWEST
        if self.frame:
            # The page in a frame as wide as the screen asked for.
            holder = os.path.join(self.profile, "narrow.html")
            with open(holder, "w", encoding="utf-8") as f:
                f.write('<!DOCTYPE html><html><body style="margin:0"><iframe id="screen" src="%s" '
                        'style="display:block;border:0;width:%dpx;height:%dpx"></iframe></body></html>'
                        % (self.page_url, width, height))
            self.url = "file://" + holder
            width = MINIBROWSER_NARROWEST + 20
        else:
            self.url = self.page_url
        self.driver.set_window_size(width, height)
        # The window's size holds its frame: the viewport is made as asked.
        inner = self.driver.execute_script("return [innerWidth, innerHeight]")
        self.driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])
        self.reload()

    def reload(self):
        self.driver.switch_to.default_content()
        self.driver.get(self.url)
        if self.frame:
            self.driver.switch_to.frame(self.driver.find_element(By.ID, "screen"))
        self.wait_for(PAINTED)
        self.js(WATCH_ERRORS)

    def close(self):
        try:
            self.driver.quit()
        finally:
            self.service.stop()
            for owner in self.clipboard_owners:
                owner.terminate()
                owner.wait(timeout=10)
            self.display.close()
            shutil.rmtree(self.profile, ignore_errors=True)

    def capture(self, left, top, width, height):
        """From the whole viewport's picture: a frame stands at the top left.
        WebKit takes it from what it last painted: first, a frame painted."""
        self.js_async("requestAnimationFrame(() => requestAnimationFrame(() => arguments[0]()))")
        _, _, rows = read_png(self.driver.get_screenshot_as_png())
        ratio = self.ratio()
        x0, y0 = round(left * ratio), round(top * ratio)
        x1, y1 = round((left + width) * ratio), round((top + height) * ratio)
        return write_png([row[x0:x1] for row in rows[y0:y1]])

    def console_errors(self):
        """The page's errors since it was loaded: a start that did not end,
        and what WATCH_ERRORS caught since."""
        return self.js("const started = performance.getEntriesByName('controls-connected').length > 0;"
                       "return (started ? [] : ['the page did not start']).concat(window.kestruneErrors);")

    def clipboard(self):
        out = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"], env=self.env,
                             capture_output=True, timeout=10)
        return out.stdout.decode("utf-8", "surrogateescape") if out.returncode == 0 else "REFUSED: " + str(out.stderr)

    def put_on_clipboard(self, text):
        # xclip serves the clipboard until another client takes it over.
        owner = subprocess.Popen(["xclip", "-quiet", "-i", "-selection", "clipboard", "-t", "UTF8_STRING"],
                                 env=self.env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        owner.stdin.write(text.encode("utf-8", "surrogatepass"))
        owner.stdin.close()
        self.clipboard_owners.append(owner)
        end = time.monotonic() + 10
        while self.clipboard() != text:
            assert time.monotonic() < end, "the test could not set the clipboard"
            time.sleep(0.02)


ENGINES = {"chromium": Browser, "firefox": Firefox, "webkit": WebKit}


def open_page(engine=None, **options):
    """The page in `engine` (KESTRUNE_WEB_ENGINE's, else Chromium)."""
    return ENGINES[engine or os.environ.get("KESTRUNE_WEB_ENGINE", "chromium")](**options)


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


def write_png(rows):
    """Rows of (r, g, b) as a PNG of 8-bit RGB."""
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", len(rows[0]) if rows else 0, len(rows), 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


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
        self.browser.reload()
