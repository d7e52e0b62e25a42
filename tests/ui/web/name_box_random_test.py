"""A seeded random user of the name box: keys, pastes, drops, input methods,
Undo and Redo, caret moves, the buttons, and other scripts setting the text.
After every step the box holds a sound name (at most 15 UTF-16 units, no
line end, TAB or NUL, no lone surrogate half), what Copy Name put on the
clipboard is one too, and the page is alive; after a step that brings text
in where the selection is known (typing, paste, an input method's commit,
a script's text), the name is what a model of the insertion rule gives for
the name and selection before it, so that a lost tail fails.

The seed and the number of steps come from KESTRUNE_RANDOM_SEED and
KESTRUNE_RANDOM_STEPS, or from the command line for a long run by hand:
  python3 name_box_random_test.py --seed 7 --steps 5000
A failure names the seed and the steps that led to it."""
import argparse
import os
import random
import sys
import unittest

from browser import GRIN, Browser, Keys, units

SEED = int(os.environ.get("KESTRUNE_RANDOM_SEED", "1"))
STEPS = int(os.environ.get("KESTRUNE_RANDOM_STEPS", "120"))

# The pieces the texts are made of: letters, a pair, colour codes, and every
# unit the rule keeps out of a name.
PIECES = ["a", "K", "e", "s", " ", "\u00e9", "\ufeff", "\u007f", "\u4e2d", GRIN, "\u0002", "\u000b", "\u001f", "abcdefghij",
          "\t", "\r", "\n", "\r\n", "\u0000", "\u0085", "\u2028", "\u2029"]
LONE_HALVES = ["\ud800", "\udbff", "\udc00", "\udfff"]
LINE_ENDS = "\r\n\u0000\u0085\u2028\u2029"
FORBIDDEN = set(LINE_ENDS + "\t")
TYPED = ["a", "b", "Z", " ", "\u00e9", "\u4e2d", GRIN]


def utf16(text):
    data = text.encode("utf-16-le", "surrogatepass")
    return [int.from_bytes(data[i:i + 2], "little") for i in range(0, len(data), 2)]


def from_utf16(units_):
    return b"".join(u.to_bytes(2, "little") for u in units_).decode("utf-16-le", "surrogatepass")


def rule(name, anchor, caret, incoming):
    """The insertion rule, modelled here on its own: what `incoming` does to
    `name` with the selection from `anchor` to `caret` (UTF-16 offsets); the
    new name, or None when nothing changes."""
    name, incoming = utf16(name), utf16(incoming)
    high = lambda u: 0xD800 <= u <= 0xDBFF
    low = lambda u: 0xDC00 <= u <= 0xDFFF
    inside = lambda at: 0 < at < len(name) and high(name[at - 1]) and low(name[at])
    start, end = min(anchor, caret, len(name)), min(max(anchor, caret), len(name))
    alone = start == end
    if inside(end):
        end += 1
    if inside(start):
        start = end if alone else start - 1
    room = max(0, 15 - (len(name) - (end - start)))
    kept, i = [], 0
    while i < len(incoming) and incoming[i] not in (0x0D, 0x0A, 0x00, 0x85, 0x2028, 0x2029):
        pair = high(incoming[i]) and i + 1 < len(incoming) and low(incoming[i + 1])
        if not pair and (incoming[i] in (0x09, 0x7F, 0xFEFF) or high(incoming[i]) or low(incoming[i])):
            i += 1
            continue
        size = 2 if pair else 1
        if len(kept) + size > room:
            break
        kept += incoming[i:i + size]
        i += size
    if not kept and (incoming or alone):
        return None
    return from_utf16(name[:start] + kept + name[end:])


def set_whole(text):
    """The name a text set whole leaves."""
    return rule("", 0, 0, text) or ""


def fault(text):
    """What is wrong with `text` as a name, or None."""
    data = text.encode("utf-16-le", "surrogatepass")
    if len(data) // 2 > 15:
        return "more than 15 units"
    if FORBIDDEN & set(text):
        return "a line end, TAB or NUL"
    try:
        data.decode("utf-16-le")
    except UnicodeDecodeError:
        return "a lone surrogate half"
    return None


# Before the page's own scripts: every uncaught failure is kept.
CATCH_FAILURES = """window.failures = [];
addEventListener('error', (e) => failures.push(String(e.message)));
addEventListener('unhandledrejection', (e) => failures.push(String(e.reason)));"""


class Driver:
    def __init__(self, browser, rng):
        self.b = browser
        self.rng = rng
        self.copied = None  # what the last Copy Name put on the clipboard
        self.shown = set()  # texts the box showed halfway through a step
        self.expected = None  # the name the rule gives after this step, where modelled
        self.mismatch = None  # a name the rule did not give, met halfway through a step

    def selection(self):
        return self.b.js("const box = document.getElementById('Text1'); return [box.selectionStart, box.selectionEnd]")

    def ruled(self, incoming):
        """What the rule makes of the box's name and selection with `incoming`."""
        name = self.b.name()
        after = rule(name, *self.selection(), incoming)
        return name if after is None else after

    def text(self, lone_halves=False):
        pieces = PIECES + (LONE_HALVES if lone_halves else [])
        return "".join(self.rng.choice(pieces) for _ in range(self.rng.randint(0, 6)))

    def box(self):
        return self.b.element("Text1")

    def focus_box(self):
        if self.b.focused() != "Text1":
            self.box().click()

    # The steps, each as a user or another script does it.
    def type(self):
        self.focus_box()
        text = "".join(self.rng.choice(TYPED) for _ in range(self.rng.randint(1, 4)))
        for character in text:  # the browser's history may begin a step at any of them
            expected = self.ruled(character)
            self.b.press(character)
            self.shown.add(self.b.name())
            if self.b.name() != expected and self.mismatch is None:
                self.mismatch = "typing %r gave %r, the rule %r" % (character, self.b.name(), expected)
        return "type " + repr(text)

    def edit_key(self):
        self.focus_box()
        key, name = self.rng.choice([(Keys.BACKSPACE, "Backspace"), (Keys.DELETE, "Delete"),
                                     ((Keys.CONTROL, Keys.BACKSPACE), "Ctrl+Backspace")])
        if isinstance(key, tuple):
            self.b.press_with(*key)
        else:
            self.b.press(key)
        return name

    def move(self):
        self.focus_box()
        key, name = self.rng.choice([(Keys.LEFT, "Left"), (Keys.RIGHT, "Right"), (Keys.HOME, "Home"),
                                     (Keys.END, "End")])
        if self.rng.random() < 0.4:
            self.b.press_with(Keys.SHIFT, key)
            return "Shift+" + name
        self.b.press(key)
        return name

    def select_by_script(self):
        # Anywhere, between the halves of a pair too.
        length = self.b.js("return document.getElementById('Text1').value.length")
        start = self.rng.randint(0, length)
        end = self.rng.randint(start, length)
        self.b.js("document.getElementById('Text1').setSelectionRange(arguments[0], arguments[1])", start, end)
        return "select %d..%d by script" % (start, end)

    def undo(self):
        self.focus_box()
        self.b.press_with(Keys.CONTROL, "z")
        return "Ctrl+Z"

    def redo(self):
        self.focus_box()
        if self.rng.random() < 0.5:
            self.b.press_with(Keys.CONTROL, "y")
            return "Ctrl+Y"
        self.b.actions().key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("z").key_up(Keys.SHIFT) \
            .key_up(Keys.CONTROL).perform()
        return "Ctrl+Shift+Z"

    def paste(self):
        text = self.text()
        self.b.put_on_clipboard(text)
        self.focus_box()
        self.expected = self.ruled(text)
        self.b.press_with(Keys.CONTROL, "v")
        return "paste " + repr(text)

    def drop(self):
        text = self.text()
        left, top, width, height = self.b.js(
            "const r = document.getElementById('Text1').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height]")
        x = left + 2 + self.rng.random() * (width - 4)
        data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.b.cdp("Input.dispatchDragEvent", {"type": kind, "x": x, "y": top + height / 2, "data": data})
        return "drop %r at x=%.0f" % (text, x - left)

    def compose(self):
        self.focus_box()
        halfway = self.text()
        text = self.text()
        # The name and selection the composition starts from.
        before = self.b.name(), self.selection()
        # What the box shows halfway is seen too: the browser's history may
        # come back to it.
        self.b.cdp("Input.imeSetComposition", {"text": halfway, "selectionStart": len(halfway),
                                                "selectionEnd": len(halfway)})
        self.shown.add(self.b.name())
        self.b.cdp("Input.imeSetComposition", {"text": text, "selectionStart": 0, "selectionEnd": len(text)})
        self.shown.add(self.b.name())
        after = rule(before[0], *before[1], text)
        self.expected = before[0] if after is None else after
        self.b.cdp("Input.insertText", {"text": text})
        return "compose %r then commit %r" % (halfway, text)

    def script_sets(self):
        text = self.text(lone_halves=True)
        how, script = self.rng.choice([
            ("value", "box.value = text"),
            ("setRangeText", "box.setRangeText(text)"),
            ("execCommand", "box.focus(); document.execCommand('insertText', false, text)"),
            ("autofill", "Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(box, text);"
                         "box.dispatchEvent(new InputEvent('input', {bubbles: true,"
                         " inputType: 'insertReplacementText'}))"),
        ])
        if how in ("value", "autofill"):
            self.expected = set_whole(text)
        elif how == "setRangeText" or self.b.focused() == "Text1":
            self.expected = self.ruled(text)
        self.b.js("const box = document.getElementById('Text1');"
                  "const text = String.fromCharCode.apply(null, arguments[0]);" + script, units(text))
        return "script %s %r" % (how, text)

    def behind_the_back(self):
        # No event tells the box; Copy Name must copy a sound name all the
        # same, and the user who comes back to the box, by any road, finds it
        # mended.
        text = self.text(lone_halves=True)
        self.b.js("Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call("
                  "document.getElementById('Text1'), String.fromCharCode.apply(null, arguments[0]))", units(text))
        # Taken as it is written, before anything touches the box.
        if self.b.name() != set_whole(text):
            self.mismatch = "a value written behind the box's back shows as %r, the rule gives %r" % (
                self.b.name(), set_whole(text))
        # What the box takes of it is a text the user sees: Copy Name tells
        # it, and so a road back that changes the text comes after Copy Name.
        roads = [self.click_box, self.move, self.undo]
        copied = self.rng.random() < 0.5
        if copied:
            self.copy_name()
            self.shown.add(self.copied)
            roads += [self.drop, self.compose, self.paste]
        back = self.rng.choice(roads)()
        return "behind the box's back %r,%s then %s" % (text, " Copy Name," if copied else "", back)

    def add(self):
        self.b.set_chooser(self.rng.choice(["02. Bright Red", "01. Bright White", "30. Orange", "no colour"]))
        self.b.element("Command1").click()
        return "Add"

    def copy_name(self):
        self.b.element("Command2").click()
        self.copied = self.b.clipboard()
        return "Copy Name"

    def click_box(self):
        self.box().click()
        return "click the box"

    def step(self):
        self.expected = self.mismatch = None
        steps = [(self.type, 8), (self.edit_key, 4), (self.move, 5), (self.select_by_script, 2), (self.undo, 6),
                 (self.redo, 5), (self.paste, 4), (self.drop, 3), (self.compose, 3), (self.script_sets, 3),
                 (self.behind_the_back, 2), (self.add, 2), (self.copy_name, 1), (self.click_box, 1)]
        action = self.rng.choices([s for s, _ in steps], weights=[w for _, w in steps])[0]
        return action()


class NameBoxRandomTest(unittest.TestCase):
    def test_the_name_stays_sound_whatever_a_user_does(self):
        rng = random.Random(SEED)
        browser = Browser(before_page=CATCH_FAILURES)
        try:
            driver = Driver(browser, rng)
            done = []
            seen = {browser.name()}
            for _ in range(STEPS):
                step = driver.step()
                name = browser.name()
                done.append("%s -> %r" % (step, name))
                where = "seed %d, after the steps:\n  %s" % (SEED, "\n  ".join(done))
                self.assertIsNone(fault(name), "the box holds %r; %s" % (name, where))
                self.assertIsNone(driver.mismatch, where)
                if driver.expected is not None:
                    self.assertEqual(name, driver.expected, "what the rule gives; " + where)
                # Undo and Redo only go back and forth between texts the box
                # showed.
                if step.startswith("Ctrl+") and step != "Ctrl+Backspace":
                    self.assertIn(name, seen, "Undo or Redo made a text never shown; " + where)
                seen |= driver.shown | {name}
                driver.shown.clear()
                if step == "Copy Name":
                    self.assertEqual(driver.copied, name, "Copy Name copied another text; " + where)
                if driver.copied is not None:
                    self.assertIsNone(fault(driver.copied), "Copy Name copied %r; %s" % (driver.copied, where))
                self.assertEqual(browser.js("return failures"), [], where)
                self.assertFalse(browser.js("return document.getElementById('message').open"),
                                 "the page reports a failure; " + where)
        finally:
            browser.close()


if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--seed", type=int, default=SEED)
    parser.add_argument("--steps", type=int, default=STEPS)
    known, rest = parser.parse_known_args()
    SEED, STEPS = known.seed, known.steps
    unittest.main(argv=[sys.argv[0]] + rest)
