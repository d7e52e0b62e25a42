"""The page in each engine it is tested in (KESTRUNE_WEB_ENGINE: chromium,
firefox or webkit), as a user drives it: the name made and copied to the
clipboard to the byte, the limit and the rules for pasted text, Undo and
Redo, Tab both ways, a colour code drawn as a mark, one column on a screen
320 CSS pixels wide, the legend pixel for pixel at device pixel ratio 2, no
console error, and axe-core finding nothing to fault. The Chromium-only
tests go further in Chromium."""
import os
import time
import unittest

from browser import GRIN, Keys, open_page
import legend_test
from main_window_test import BOXES, COLUMN

ENGINE = os.environ.get("KESTRUNE_WEB_ENGINE", "chromium")
FOURTEEN = "abcdefghijklmn"

# Pasted into an empty box, and what the box then holds.
PASTED = [
    ("fits", "Bob", "Bob"),
    ("sixteen cut to fifteen", "abcdefghijklmnop", "abcdefghijklmno"),
    ("a pair across the limit is dropped whole", FOURTEEN + GRIN, FOURTEEN),
    ("a pair that fits is kept", FOURTEEN[:13] + GRIN, FOURTEEN[:13] + GRIN),
    ("the first line only", "abc\r\ndef", "abc"),
    ("no tabs", "a\tb\tc", "abc"),
    ("up to a line separator", "a\tb\u2028cd", "ab"),
    ("colour codes kept", "a\u0002b\u001fc", "a\u0002b\u001fc"),
]


class EngineTest(unittest.TestCase):
    """One browser for the class; each test starts from a fresh page."""

    @classmethod
    def setUpClass(cls):
        cls.b = open_page(ENGINE)

    @classmethod
    def tearDownClass(cls):
        cls.b.close()

    def setUp(self):
        self.b.reload()

    def paste_into_empty_box(self):
        b = self.b
        b.set_name("")
        b.press_with(Keys.CONTROL, "v")

    def pick(self, position):
        """Opens the chooser's list with the mouse and picks a row."""
        b = self.b
        b.click("Combo1-open")
        b.wait_for("return !document.getElementById('Combo1-list').hidden")
        b.js("document.getElementById(arguments[0]).scrollIntoView({block: 'nearest'})", "Combo1-%d" % position)
        b.click("Combo1-%d" % position)
        b.wait_for("return document.getElementById('Combo1-list').hidden")

    def test_the_users_path_puts_the_name_on_the_clipboard_to_the_byte(self):
        b = self.b
        b.put_on_clipboard("untouched")
        self.assertEqual(b.focused(), "Text1")
        b.type("Bob")
        # The keyboard's pick, then the mouse's.
        b.press(Keys.TAB, Keys.DOWN)
        self.assertEqual(b.chooser_text(), "02. Bright Red")
        b.click("Command1")
        self.pick(30)
        self.assertEqual(b.chooser_text(), "30. Orange")
        b.click("Command1")
        self.assertEqual(b.name(), "Bob\u0002\u001f")
        b.click("Command2")
        # The browser writes the clipboard when it has the page's leave to.
        end = time.monotonic() + 10
        while b.clipboard() == "untouched" and time.monotonic() < end:
            time.sleep(0.02)
        self.assertEqual(b.clipboard().encode("utf-8"), b"Bob\x02\x1f")
        self.assertEqual(b.focused(), "Command2")
        # And back from the clipboard into the box, as a paste brings it.
        self.paste_into_empty_box()
        self.assertEqual(b.name(), "Bob\u0002\u001f")
        self.assertEqual(b.console_errors(), [])

    def test_typing_and_paste_keep_the_limit_and_the_rules_for_text_from_outside(self):
        b = self.b
        b.type("abcdefghijklmnopq")
        self.assertEqual(b.name(), "abcdefghijklmno")
        for what, text, kept in PASTED:
            with self.subTest(what):
                b.put_on_clipboard(text)
                self.paste_into_empty_box()
                self.assertEqual(b.name(), kept)

    def test_undo_and_redo_take_back_a_mended_paste_whole(self):
        b = self.b
        b.type("Kes")
        b.put_on_clipboard("Drop\tMe\nline2")
        b.press_with(Keys.CONTROL, "v")
        seen = [b.name()]
        if ENGINE == "webkit":
            # WebKitGTK gives text fields no keyboard Undo or Redo: its
            # editing commands instead.
            for command in ("undo", "redo"):
                b.js("document.execCommand(arguments[0])", command)
                seen.append(b.name())
        else:
            b.press_with(Keys.CONTROL, "z")
            seen.append(b.name())
            b.press_chord(Keys.CONTROL, Keys.SHIFT, "z")  # Redo, in Firefox and Chromium on Linux
            seen.append(b.name())
        self.assertEqual(seen, ["KesDropMe", "Kes", "KesDropMe"])

    def test_tab_and_shift_tab_follow_the_windows_order(self):
        b = self.b
        order = [b.focused()]
        for _ in range(3):
            b.press(Keys.TAB)
            order.append(b.focused())
        self.assertEqual(order, ["Text1", "Combo1", "Command1", "Command2"])
        back = []
        for _ in range(3):
            b.press_with(Keys.SHIFT, Keys.TAB)
            back.append(b.focused())
        self.assertEqual(back, ["Command1", "Combo1", "Text1"])

    def test_the_buttons_and_the_read_me_are_drawn_as_the_page_says(self):
        b = self.b
        b.js("document.activeElement.blur()")
        # A button: the page's face inside the page's border, square
        # corners; its caption taken away (transparent) for the picture.
        for button in ("Command1", "Command2", "Combo1-open"):
            with self.subTest(button):
                b.js("document.getElementById(arguments[0]).style.color = 'transparent'", button)
                width, height, rows = b.screenshot(button)
                ring = {rows[y][x] for y in range(height) for x in range(width)
                        if x in (0, width - 1) or y in (0, height - 1)}
                face = {rows[y][x] for y in range(1, height - 1) for x in range(1, width - 1)}
                self.assertEqual((ring, face), ({(122, 122, 122)}, {(240, 240, 240)}))
        # The read-me's lines 12 pixels apart, as Arial 8.25 pt's stand in
        # the desktop's box: the ink of its rows repeats best at that lag.
        width, height, rows = b.screenshot("Text2")
        ink = [sum(1 for p in row[2:-2] if sum(p) < 500) for row in rows[1:-1]]
        repeats = {lag: sum(a * b for a, b in zip(ink, ink[lag:])) for lag in range(9, 17)}
        self.assertEqual(max(repeats, key=repeats.get), 12, repeats)

    def test_a_colour_code_added_shows_as_a_mark_after_the_letters(self):
        # The engine draws a control character as a visible mark: after
        # "Bob" and its letters unmoved, a mark nearly as tall as a letter.
        b = self.b

        def ink():
            """The name box's pixels inside its border that stand out from its background."""
            b.js("document.activeElement.blur()")  # no caret in the picture
            width, height, rows = b.screenshot("Text1")
            background = rows[height // 2][width - 6]
            return {(x, y) for y in range(1, height - 1) for x in range(1, width - 1)
                    if sum(abs(c - d) for c, d in zip(rows[y][x], background)) >= 96}

        def rows_spanned(points):
            return max(y for _, y in points) - min(y for _, y in points) + 1

        b.type("Bob")
        letters = ink()
        b.set_chooser("02. Bright Red")
        b.click("Command1")
        self.assertEqual(b.name(), "Bob\u0002")
        marked = ink()
        self.assertTrue(letters, "no letters drawn")
        letters_end = max(x for x, _ in letters)
        self.assertEqual({p for p in marked if p[0] <= letters_end}, letters, "the letters changed")
        mark = {p for p in marked if p[0] > letters_end}
        self.assertGreaterEqual(len({x for x, _ in mark}), 3, "no mark after the letters")
        self.assertGreaterEqual(5 * rows_spanned(mark), 3 * rows_spanned(letters),
                                "the mark is not as tall as a letter")

    def test_axe_finds_no_violations(self):
        b = self.b
        with open(os.environ["KESTRUNE_AXE"], encoding="utf-8") as f:
            b.js(f.read())
        violations = b.js_async(
            "axe.run(document, {rules: {'target-size': {enabled: true}}}).then(r => arguments[0](r.violations.map("
            "v => v.id + ': ' + v.help + ' ' + v.nodes.map(n => n.target.join(' ')).join(', '))),"
            "e => arguments[0](['axe failed: ' + e]))")
        self.assertEqual(violations, [])


class NarrowScreenTest(unittest.TestCase):
    def test_at_320_css_pixels_the_frames_stand_in_one_column(self):
        b = open_page(ENGINE, width=320, height=640)
        try:
            at = b.js(BOXES, [name for name, _, _ in COLUMN] + ["Text1", "Combo1-box", "Command1", "Command2"])
            screen, scrolled = at["screen"]
            self.assertEqual(screen, 320)
            self.assertLessEqual(scrolled, screen, "nothing to scroll sideways")
            bottom = 0
            for name, width, height in COLUMN:
                left, top, got_width, got_height = at[name]
                self.assertGreaterEqual(top, bottom, name + " stands below the one before it")
                bottom = top + got_height
                self.assertEqual(got_height, height, name)
                self.assertGreaterEqual(got_width, 0.95 * width, name)
                self.assertTrue(left >= 0 and left + got_width <= screen, name)
            for name in ("Text1", "Combo1-box", "Command1", "Command2"):
                left, _, width, _ = at[name]
                self.assertTrue(left >= 0 and left + width <= screen, "%s at %s is off the screen" % (name, at[name]))
            # Still usable there.
            b.set_chooser("02. Bright Red")
            b.click("Command1")
            self.assertEqual(b.name(), "\u0002")
            self.assertEqual(b.console_errors(), [])
        finally:
            b.close()


class LegendAtRatioTwoTest(unittest.TestCase):
    def test_the_legend_is_the_cores_picture_pixel_for_pixel(self):
        b = open_page(ENGINE, device_scale=2)
        try:
            self.assertEqual(b.ratio(), 2)
            legend_test.LegendTest.check(self, b, 2)
        finally:
            b.close()


if __name__ == "__main__":
    unittest.main()
