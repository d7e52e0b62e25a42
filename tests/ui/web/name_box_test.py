"""The name box keeps the rule for text from outside and the limit in whole
characters whatever brings text in: typing, paste, drop, an input method's
composition, autofill, a script. Ctrl+Backspace deletes by the word rule.
A code character shows as a mark."""
import unittest

from browser import GRIN, Keys, PageTest

FOURTEEN = "abcdefghijklmn"


def units(text):
    """The UTF-16 units of `text`, for a script to build it from: WebDriver
    carries no lone surrogate half in a string."""
    data = text.encode("utf-16-le", "surrogatepass")
    return [data[i] | data[i + 1] << 8 for i in range(0, len(data), 2)]

# What goes in, into an empty box, and what the box then holds.
FROM_OUTSIDE = [
    ("fits", "Bob", "Bob"),
    ("sixteen cut to fifteen", "abcdefghijklmnop", "abcdefghijklmno"),
    ("a pair across the limit is dropped whole", FOURTEEN + GRIN, FOURTEEN),
    ("a pair that fits is kept", FOURTEEN[:13] + GRIN, FOURTEEN[:13] + GRIN),
    ("the first line only", "abc\r\ndef", "abc"),
    ("up to a lone line feed", "abc\ndef", "abc"),
    ("a lone CR ends it", "x\ry\tz", "x"),
    ("no tabs", "a\tb\tc", "abc"),
    ("no lone surrogate half", "a\ud800b\udc00c", "abc"),
    ("up to a NUL", "ab\u0000cd", "ab"),
    ("colour codes kept", "a\u0002b\u001fc", "a\u0002b\u001fc"),
]


class NameBoxTest(PageTest):
    def paste(self, text):
        b = self.browser
        b.put_on_clipboard(text)
        b.element("Text1").click()
        b.press_with(Keys.CONTROL, "v")

    def drop(self, text):
        b = self.browser
        x, y = b.js("const r = document.getElementById('Text1').getBoundingClientRect();"
                    "return [r.right - 4, r.top + r.height / 2]")
        data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            b.cdp("Input.dispatchDragEvent", {"type": kind, "x": x, "y": y, "data": data})

    def compose(self, text):
        b = self.browser
        b.element("Text1").click()
        # The input method shows the text while it is composed, then commits
        # it: halfway, the box holds what is composed, not yet mended.
        b.cdp("Input.imeSetComposition", {"text": text, "selectionStart": len(text), "selectionEnd": len(text)})
        self.assertEqual(b.name(), text, "halfway through the composition")
        b.cdp("Input.insertText", {"text": text})

    def autofill(self, text):
        # As the browser's autofill does: the value set, then an input event
        # that cannot be refused.
        self.browser.js("""const box = document.getElementById('Text1');
            Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(
                box, String.fromCharCode.apply(null, arguments[0]));
            box.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertReplacementText'}));""",
                        units(text))

    def script(self, text):
        self.browser.js("document.getElementById('Text1').value = String.fromCharCode.apply(null, arguments[0])",
                        units(text))

    def set_range_text(self, text):
        self.browser.js("document.getElementById('Text1').setRangeText(String.fromCharCode.apply(null, arguments[0]))",
                        units(text))

    def test_text_from_outside_on_every_path(self):
        for path in (self.paste, self.drop, self.compose, self.autofill, self.script, self.set_range_text):
            for what, text, kept in FROM_OUTSIDE:
                if path == self.compose and ("\u0000" in text or "\ud800" in text):
                    continue  # no input method composes these
                if path in (self.paste, self.drop) and "\ud800" in text:
                    continue  # the clipboard and a drag carry UTF-8, which has no lone halves
                if path in (self.compose, self.autofill) and ("\n" in text or "\r" in text):
                    # The browser takes line breaks out of a one-line field's
                    # text before the page sees it (HTML's value sanitizing).
                    continue
                with self.subTest(path=path.__name__, case=what):
                    self.setUp()
                    path(text)
                    self.browser.wait_for("return true")
                    self.assertEqual(self.browser.name(), kept)

    def test_what_goes_in_keeps_the_text_after_the_caret(self):
        b = self.browser
        cases = [  # name, caret, inserted, expected
            ("abcdefghijklmno", 5, "X", "abcdefghijklmno"),
            ("abcdefghijklmn", 4, GRIN, "abcdefghijklmn"),
            ("abcdefghijklm", 4, GRIN + "Z", "abcd" + GRIN + "efghijklm"),
            ("abcdefghij", 0, "0123456789", "01234abcdefghij"),
        ]
        for path in (self.paste, self.compose):
            for name, caret, inserted, expected in cases:
                with self.subTest(path=path.__name__, name=name, inserted=inserted):
                    b.set_name(name)
                    b.js("document.getElementById('Text1').setSelectionRange(arguments[0], arguments[0])", caret)
                    if path == self.paste:
                        b.put_on_clipboard(inserted)
                        b.press_with(Keys.CONTROL, "v")
                    else:
                        b.cdp("Input.imeSetComposition", {"text": inserted, "selectionStart": 0,
                                                          "selectionEnd": 0})
                        b.cdp("Input.insertText", {"text": inserted})
                    self.assertEqual(b.name(), expected)

    def test_undo_takes_back_a_clipped_paste_whole(self):
        b = self.browser
        b.element("Text1").send_keys("Bob")
        b.put_on_clipboard("abcdefghijklmn" + GRIN)
        b.press_with(Keys.CONTROL, "v")
        self.assertEqual(b.name(), "Bobabcdefghijkl")
        b.press_with(Keys.CONTROL, "z")
        self.assertEqual(b.name(), "Bob")

    def test_typing_stops_at_the_limit_in_whole_characters(self):
        b = self.browser
        box = b.element("Text1")
        box.send_keys("abcdefghijklmnopq")
        self.assertEqual(b.name(), "abcdefghijklmno")
        b.set_name(FOURTEEN)
        box.send_keys(GRIN)
        self.assertEqual(b.name(), FOURTEEN)
        b.set_name(FOURTEEN[:13])
        box.send_keys(GRIN)
        self.assertEqual(b.name(), FOURTEEN[:13] + GRIN)

    def test_a_composition_is_taken_when_committed_not_halfway(self):
        b = self.browser
        b.set_name(FOURTEEN)
        b.cdp("Input.imeSetComposition", {"text": "xy", "selectionStart": 2, "selectionEnd": 2})
        # Halfway, the box shows what the input method composes, over the
        # limit: the rule waits for the end.
        self.assertEqual(b.name(), FOURTEEN + "xy")
        b.cdp("Input.insertText", {"text": "xy"})
        self.assertEqual(b.name(), FOURTEEN + "x")

    def test_ctrl_backspace_deletes_by_the_word_rule(self):
        b = self.browser
        b.set_name("Bob\u0002 Al")
        steps = []
        for _ in range(3):
            b.press_with(Keys.CONTROL, Keys.BACKSPACE)
            steps.append(b.name())
        self.assertEqual(steps, ["Bob\u0002 ", "", ""])
        b.set_name("ab cd")
        b.js("document.getElementById('Text1').setSelectionRange(3, 3)")
        b.press_with(Keys.CONTROL, Keys.BACKSPACE)
        self.assertEqual(b.name(), "cd")  # back over the space, then over the word

    def test_a_code_shows_as_a_mark_and_the_name_stays(self):
        b = self.browser

        def ink_columns(name):
            b.set_name(name)
            b.js("document.getElementById('Text1').blur()")  # no caret in the picture
            width, height, rows = b.screenshot("Text1")
            background = rows[height // 2][width - 6]
            return [x for x in range(4, width - 4) if any(rows[y][x] != background for y in range(3, height - 3))]

        a_ends = max(ink_columns("a"))
        plain = ink_columns("ab")
        marked = ink_columns("a\u0002b")
        self.assertEqual(b.name(), "a\u0002b")
        # The code takes room of its own between the letters: the b moves
        # right; and in that room there is ink, so that the code is seen.
        room = max(marked) - max(plain)
        self.assertGreater(room, 2)
        inked = [x for x in range(a_ends + 1, a_ends + room) if x in marked]
        self.assertGreaterEqual(len(inked), 2, "no mark between the a and the b")


if __name__ == "__main__":
    unittest.main()
