"""The name box keeps the rule for text from outside and the limit in whole
characters whatever brings text in: typing, paste, drop, an input method's
composition, autofill, a script. Ctrl+Backspace deletes by the word rule.
A code character shows as a mark."""
import unittest

from browser import GRIN, Keys, PageTest, units

FOURTEEN = "abcdefghijklmn"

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
    ("up to a NEL", "ab\u0085cd", "ab"),
    ("up to a line separator", "a\tb\u2028cd", "ab"),
    ("up to a paragraph separator", "ab\u2029cd", "ab"),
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

    def commit(self, text):
        """An input method composes `text`, then commits it."""
        b = self.browser
        b.cdp("Input.imeSetComposition", {"text": text, "selectionStart": len(text), "selectionEnd": len(text)})
        b.cdp("Input.insertText", {"text": text})

    def script_inserts(self, text):
        self.browser.js("document.execCommand('insertText', false, String.fromCharCode.apply(null, arguments[0]))",
                        units(text))

    def test_undo_and_redo_bring_back_the_texts_the_user_saw(self):
        b = self.browser
        # After `typed`, something goes in by a road the page cannot refuse
        # beforehand and is mended; then Ctrl+Z, Ctrl+Y, Ctrl+Z, Ctrl+Y. The
        # texts the box holds after each: never the text before it was
        # mended, never a second copy. The browser takes typing and what an
        # input method or a script inserts right after it as one step of its
        # history.
        cases = [
            ("an input method's TAB", "Kes", lambda: self.commit("a\tb"), ["Kesab", "", "Kesab", "", "Kesab"]),
            ("an input method's NUL", "Kes", lambda: self.commit("x\0y"), ["Kesx", "", "Kesx", "", "Kesx"]),
            ("a script's lone halves", "", lambda: self.script_inserts("cd\ud800ef\udc00gh"),
             ["cdefgh", "", "cdefgh", "", "cdefgh"]),
            ("a script's lone halves after typing", "Kes", lambda: self.script_inserts("cd\ud800ef\udc00gh"),
             ["Kescdefgh", "Kes", "Kescdefgh", "Kes", "Kescdefgh"]),
            ("a drop of two lines", "", lambda: self.drop("Drop\tMe\nline2"), ["DropMe", "", "DropMe", "", "DropMe"]),
            ("a drop after typing", "Kes", lambda: self.drop("Drop\tMe\nline2"),
             ["KesDropMe", "Kes", "KesDropMe", "Kes", "KesDropMe"]),
        ]
        for what, typed, put_in, expected in cases:
            with self.subTest(what):
                self.setUp()
                b.element("Text1").send_keys(typed)
                put_in()
                seen = [b.name()]
                for key in "zyzy":
                    b.press_with(Keys.CONTROL, key)
                    seen.append(b.name())
                self.assertEqual(seen, expected)

    def test_a_line_end_mid_name_never_takes_the_tail(self):
        b = self.browser
        # "Hero", the caret after "He", then a text with a line end in it by
        # each road; Ctrl+Z then brings back "Hero".
        def paste_at_the_caret(text):
            b.put_on_clipboard(text)
            b.press_with(Keys.CONTROL, "v")

        roads = (("an input method's commit", self.commit), ("a script's editing command", self.script_inserts),
                 ("a paste", paste_at_the_caret))
        for what, road in roads:
            for line_end in ("\n", "\r\n", "\u2028", "\u2029", "\u0085", "\0"):
                if what == "an input method's commit" and line_end == "\0":
                    continue  # no input method commits a NUL
                with self.subTest(road=what, line_end=hex(ord(line_end[0]))):
                    self.setUp()
                    b.set_name("Hero")
                    b.js("document.getElementById('Text1').setSelectionRange(2, 2)")
                    road("x" + line_end + "y")
                    b.wait_for("return true")
                    self.assertEqual(b.name(), "Hexro")
                    self.assertEqual(b.js("return document.getElementById('Text1').selectionStart"), 3)
                    b.press_with(Keys.CONTROL, "z")
                    self.assertEqual(b.name(), "Hero")

    def test_a_value_written_behind_the_box_s_back_shows_as_it_is_taken_at_once(self):
        b = self.browser
        self.behind_the_back("abc\t0123456789ABCDEFGHIJ")
        # Nothing has touched the box since: it shows what Copy Name copies.
        self.assertEqual(b.name(), "abc0123456789AB")
        b.put_on_clipboard("untouched")
        b.element("Command2").click()
        b.wait_for("return true")
        self.assertEqual(b.clipboard(), "abc0123456789AB")

    def behind_the_back(self, text):
        """Another script on the page sets the value with no event."""
        self.browser.js("Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call("
                        "document.getElementById('Text1'), String.fromCharCode.apply(null, arguments[0]))",
                        units(text))

    def test_the_text_after_the_caret_is_mended_too(self):
        b = self.browser
        b.element("Text1").click()
        # The box holds a TAB after the caret, from a write with no event;
        # a script's editing command then inserts before it.
        self.behind_the_back("ab\tc" + GRIN + "d")
        b.js("const box = document.getElementById('Text1'); box.setSelectionRange(1, 1);"
             "document.execCommand('insertText', false, 'x')")
        self.assertEqual(b.name(), "axbc" + GRIN + "d")
        self.assertEqual(b.js("return document.getElementById('Text1').selectionStart"), 2)

    def test_add_and_copy_name_take_what_the_rule_keeps_of_a_script_set(self):
        b = self.browser
        for road in (self.behind_the_back, self.script):
            with self.subTest(road=road.__name__):
                self.setUp()
                b.put_on_clipboard("untouched")
                road("auto\tfill\0name-that-is-long")
                b.element("Command2").click()
                b.wait_for("return true")
                self.assertEqual(b.clipboard(), "autofill")
                b.set_chooser("02. Bright Red")
                b.element("Command1").click()
                self.assertEqual(b.name(), "autofill\u0002")

    def test_a_text_written_from_outside_starts_the_history_afresh(self):
        b = self.browser

        def add():
            b.set_chooser("02. Bright Red")
            b.element("Command1").click()

        # The box holds "abc" typed, then a text from outside: Add's, a
        # script's through the box, or one written behind its back, which the
        # box takes when it gets the focus. Undo and Redo then never bring
        # back steps that were made on another text.
        for what, write, shown in (("Add", add, "abc\u0002"),
                                   ("a script", lambda: self.script("x\ty"), "xy"),
                                   ("behind the box's back", lambda: self.behind_the_back("x\ty"), "xy")):
            with self.subTest(what):
                self.setUp()
                box = b.element("Text1")
                box.send_keys("abc")
                write()
                box.click()
                seen = [b.name()]
                for key in "zy":
                    b.press_with(Keys.CONTROL, key)
                    seen.append(b.name())
                box.send_keys("d")
                seen.append(b.name())
                b.press_with(Keys.CONTROL, "z")
                seen.append(b.name())
                self.assertEqual(seen, [shown, shown, shown, shown + "d", shown])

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
