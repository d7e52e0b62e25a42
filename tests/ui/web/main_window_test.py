"""The window as a user drives it: Add and Copy Name by clicks, the focus at
the start, Tab's order, Enter and Escape, and the window reflowed into one
column on a phone and at 400 % zoom."""
import unittest

from browser import Browser, Keys, PageTest


class MainWindowTest(PageTest):
    def test_the_window_opens_as_described(self):
        b = self.browser
        self.assertEqual(b.driver.title, "Kestrune [~] Color Name Maker")
        self.assertEqual(b.focused(), "Text1")
        self.assertEqual(b.name(), "")
        self.assertEqual(b.chooser_text(), "01. Bright White")
        # Each control where the description puts it, in CSS pixels (15 twips a pixel).
        places = b.js("""const form = document.getElementById('client').getBoundingClientRect();
            const at = {};
            for (const id of ['Frame1', 'Text1', 'Command2', 'Frame2', 'Combo1-box', 'Command1', 'Label3',
                              'Frame3', 'Text2', 'Frame4', 'Image1']) {
              const r = document.getElementById(id).getBoundingClientRect();
              at[id] = [r.left - form.left, r.top - form.top, r.width, r.height];
            }
            return at;""")
        expected = {"Frame1": [8, 8, 321, 65], "Text1": [16, 24, 305, 19], "Command2": [208, 48, 113, 21],
                    "Frame2": [16, 48, 185, 49], "Combo1-box": [24, 64, 121, 22], "Command1": [152, 64, 41, 21],
                    "Label3": [200, 80, 129, 17], "Frame3": [8, 104, 321, 169], "Text2": [16, 120, 305, 145],
                    "Frame4": [336, 8, 121, 265], "Image1": [344, 24, 109, 243]}
        self.assertEqual(places, expected)
        self.assertEqual(b.js("const r = document.getElementById('client').getBoundingClientRect();"
                              "return [r.width, r.height]"), [465, 278])
        # The chooser and Add are drawn over the name frame's border: stacked above it.
        self.assertEqual(b.js("const r = document.getElementById('Command1').getBoundingClientRect();"
                              "return document.elementFromPoint(r.left + 2, r.bottom - 2).id"), "Command1")
        self.assertTrue(b.js("return document.getElementById('Text2').disabled"))
        self.assertEqual(b.element("Command2").text, "Copy  Name")
        self.assertEqual(b.js("return document.getElementById('Command2').textContent"), "Copy  Name")
        self.assertEqual(b.element("Label3").text, "Release: 11 - 06 - 2005")

    def test_add_and_copy_name_by_clicks(self):
        b = self.browser
        b.element("Text1").send_keys("Bob")
        b.set_chooser("02. Bright Red")
        b.element("Command1").click()
        b.element("Command1").click()
        self.assertEqual(b.name(), "Bob\u0002\u0002")
        b.element("Command2").click()
        b.wait_for("return true")
        self.assertEqual(b.clipboard(), "Bob\u0002\u0002")
        self.assertEqual(b.name(), "Bob\u0002\u0002")
        # A text that is no label exactly, and grey, add nothing.
        for text in ("02. bright red", "02. Bright Red ", "Bright Red", "", "09. Grey"):
            b.set_chooser(text)
            b.element("Command1").click()
            self.assertEqual(b.name(), "Bob\u0002\u0002", repr(text))

    def test_add_keeps_the_limit(self):
        b = self.browser
        cases = [("", "05. Bright Blue", "\u0005"),
                 ("abcdefghijklmn", "30. Orange", "abcdefghijklmn\u001f"),
                 ("abcdefghijklmno", "01. Bright White", "abcdefghijklmno"),
                 ("abcdefghijklm" + "\U0001F600", "10. Brown", "abcdefghijklm" + "\U0001F600")]
        for name, colour, after in cases:
            b.set_name(name)
            b.set_chooser(colour)
            b.element("Command1").click()
            self.assertEqual(b.name(), after, (name, colour))

    def test_tab_follows_the_description_and_skips_the_read_me(self):
        b = self.browser
        # Whether the page kept the last key from the browser.
        b.js("addEventListener('keydown', (e) => { window.keptKey = e.defaultPrevented; })")
        order, kept = [b.focused()], []
        for _ in range(4):
            b.press(Keys.TAB)
            order.append(b.focused())
            kept.append(b.js("return window.keptKey"))
        # In the window's order; then out of the page, as on any page: the
        # browser's own Tab, past the controls.
        self.assertEqual(order[:4], ["Text1", "Combo1", "Command1", "Command2"])
        self.assertNotIn(order[4], order[:4], "Tab from Copy Name leaves the page's controls")
        self.assertEqual(kept, [True, True, True, False])
        b.js("document.getElementById('Command2').focus()")
        back, kept = [], []
        for _ in range(3):
            b.press_with(Keys.SHIFT, Keys.TAB)
            back.append(b.focused())
            kept.append(b.js("return window.keptKey"))
        self.assertEqual(back, ["Command1", "Combo1", "Text1"])
        b.press_with(Keys.SHIFT, Keys.TAB)
        kept.append(b.js("return window.keptKey"))
        self.assertNotEqual(b.focused(), "Command2", "Shift+Tab from the name box goes round no ring")
        self.assertEqual(kept, [True, True, True, False], "Shift+Tab from the name box is the browser's")
        # The read-me box takes no focus, by Tab or by the mouse.
        b.actions().move_to_element(b.element("Text2")).click().perform()
        self.assertNotEqual(b.focused(), "Text2")

    def test_enter_and_escape_click_neither_button(self):
        b = self.browser
        b.put_on_clipboard("untouched")
        b.set_name("Bob")
        for control in ("Text1", "Combo1", "Command1", "Command2"):
            b.js("document.getElementById(arguments[0]).focus()", control)
            b.press(Keys.ENTER)
            b.press(Keys.ESCAPE)
            self.assertEqual(b.name(), "Bob", control)
            self.assertEqual(b.clipboard(), "untouched", control)
            self.assertTrue(b.driver.current_url.startswith(b.url), control)


# Narrow screens: a phone held upright (touch, the browser's mobile
# viewport), and a desktop browser at 400 % zoom (a quarter as many CSS
# pixels across, and a scroll bar).
NARROW = (("phone 360", 360, 740, 3, True), ("phone 320", 320, 640, 2, True), ("zoom 400 %", 320, 240, 4, False))
# The window's frames and label in the order of their tab indexes, with
# their described sizes in CSS pixels.
COLUMN = (("Frame1", 321, 65), ("Frame2", 185, 49), ("Frame4", 121, 265), ("Label3", 129, 17), ("Frame3", 321, 169))
CONTROLS = ("Text1", "Combo1-box", "Combo1-open", "Command1", "Command2", "Text2", "Image1", "Label3")
BOXES = """const at = {};
    for (const id of arguments[0]) {
      const r = document.getElementById(id).getBoundingClientRect();
      at[id] = [r.left, r.top, r.width, r.height];
    }
    at.screen = [document.documentElement.clientWidth, document.documentElement.scrollWidth];
    return at;"""


def open_narrow(width, height, ratio, mobile):
    b = Browser(width=width, height=height, device_scale=ratio)
    b.cdp("Emulation.setDeviceMetricsOverride",
          {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})
    if mobile:
        b.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    b.driver.get(b.url)
    b.wait_for("return performance.getEntriesByName('window-painted').length > 0")
    return b


class ReflowTest(unittest.TestCase):
    def test_below_the_windows_width_the_frames_stand_in_one_column(self):
        for what, width, height, ratio, mobile in NARROW:
            with self.subTest(what):
                b = open_narrow(width, height, ratio, mobile)
                try:
                    at = b.js(BOXES, [name for name, _, _ in COLUMN] + list(CONTROLS))
                    screen, scrolled = at["screen"]
                    self.assertLessEqual(scrolled, screen, "nothing to scroll sideways")
                    bottom = 0
                    for name, w, h in COLUMN:
                        left, top, got_w, got_h = at[name]
                        self.assertGreaterEqual(top, bottom, name + " stands below the one before it")
                        bottom = top + got_h
                        self.assertEqual(got_h, h, name)
                        self.assertLessEqual(got_w, w, name)
                        self.assertGreaterEqual(got_w, 0.95 * w, name + " narrowed by more than 5 %")
                        self.assertGreaterEqual(left, 0, name)
                        self.assertLessEqual(left + got_w, screen, name)
                    # Each control keeps its size, inside the screen.
                    for name, (w, h) in {"Command1": (41, 21), "Command2": (113, 21), "Text1": (305, 19),
                                         "Combo1-box": (121, 22), "Image1": (109, 243)}.items():
                        self.assertGreaterEqual(at[name][2], w, name)
                        self.assertGreaterEqual(at[name][3], h, name)
                    for name in CONTROLS:
                        left, top, w, h = at[name]
                        self.assertTrue(left >= 0 and left + w <= screen, "%s at %s is off the screen" % (name, at[name]))
                    # The chooser's list opens under the chooser.
                    b.element("Combo1-open").click()
                    b.wait_for("return !document.getElementById('Combo1-list').hidden")
                    shown = b.js(BOXES, ["Combo1-box", "Combo1-list"])
                    self.assertAlmostEqual(shown["Combo1-list"][0], shown["Combo1-box"][0], delta=0.5)
                    self.assertAlmostEqual(shown["Combo1-list"][1], shown["Combo1-box"][1] + 22, delta=0.5)
                    b.press(Keys.ESCAPE)
                    # Still usable: a touch on Add adds.
                    b.set_chooser("02. Bright Red")
                    r = b.js("const r = document.getElementById('Command1').getBoundingClientRect();"
                             "return [r.left + r.width / 2, r.top + r.height / 2]")
                    for kind in ("touchStart", "touchEnd"):
                        b.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [] if kind == "touchEnd" else
                              [{"x": r[0], "y": r[1]}]})
                    b.wait_for("return document.getElementById('Text1').value === '\\u0002'")
                finally:
                    b.close()

    def test_at_the_windows_width_the_window_is_as_described(self):
        # 465 CSS pixels, its border and the page's margin round it.
        b = Browser(width=483, height=400)
        try:
            at = b.js(BOXES, ["client", "Frame1", "Frame3", "Frame4", "Image1"])
            client = at["client"]
            self.assertEqual(client[2:], [465, 278])
            self.assertEqual([at["Frame4"][0] - client[0], at["Frame4"][1] - client[1]], [336, 8])
            self.assertEqual([at["Frame3"][0] - client[0], at["Frame3"][1] - client[1]], [8, 104])
            self.assertLessEqual(at["screen"][1], at["screen"][0])
        finally:
            b.close()

    def test_pinch_zoom_is_never_blocked(self):
        b = Browser(width=360)
        try:
            viewport = b.js("return document.querySelector('meta[name=viewport]').content").replace(" ", "").lower()
            self.assertIn("width=device-width", viewport)
            self.assertNotIn("user-scalable=no", viewport)
            self.assertNotIn("user-scalable=0", viewport)
            self.assertNotIn("maximum-scale", viewport)
        finally:
            b.close()


if __name__ == "__main__":
    unittest.main()
