"""The chooser, an editable combo box: typing a label exactly works, the
list opens and closes from the keyboard, the mouse and touch, the arrow keys
move the pick, and the open list shows 10 rows wide enough for each label."""
import unittest

from browser import Keys, PageTest

LABELS_START = ["01. Bright White", "02. Bright Red", "03. Bright Green"]


class ChooserTest(PageTest):
    def is_open(self):
        return self.browser.js("return !document.getElementById('Combo1-list').hidden")

    def add_to(self, name):
        b = self.browser
        b.set_name(name)
        b.element("Command1").click()
        return b.name()

    def test_typing_a_label_exactly_works_and_anything_else_adds_nothing(self):
        b = self.browser
        for typed, added in (("12. Green", "\u000c"), ("12. green", ""), ("12. Green ", ""), ("Green", "")):
            chooser = b.element("Combo1")
            chooser.click()
            b.press_with(Keys.CONTROL, "a")
            chooser.send_keys(typed)
            self.assertEqual(b.chooser_text(), typed)
            self.assertEqual(self.add_to("Al"), "Al" + added, typed)
        # Typing completed nothing, and the list still holds the 30 labels.
        labels = b.js("return [...document.querySelectorAll('#Combo1-list [role=option]')].map(o => o.textContent)")
        self.assertEqual(len(labels), 30)
        self.assertEqual(labels[:3], LABELS_START)
        self.assertEqual(labels[25], "26. Ash Yellow Grey")

    def test_the_keyboard_opens_the_list_and_moves_the_pick(self):
        b = self.browser
        b.element("Combo1").click()
        self.assertFalse(self.is_open())
        b.press_with(Keys.ALT, Keys.DOWN)
        self.assertTrue(self.is_open())
        self.assertEqual(b.element("Combo1").get_attribute("aria-expanded"), "true")
        b.press(Keys.DOWN, Keys.DOWN)
        self.assertEqual(b.chooser_text(), "03. Bright Green")
        self.assertEqual(b.element("Combo1").get_attribute("aria-activedescendant"), "Combo1-3")
        b.press(Keys.ESCAPE)
        self.assertFalse(self.is_open())
        self.assertEqual(b.chooser_text(), "03. Bright Green")
        self.assertEqual(self.add_to("x"), "x\u0003")
        # Closed, the arrows move the pick too; Alt+Up closes an open list.
        b.element("Combo1").click()
        b.press(Keys.UP)
        self.assertEqual(b.chooser_text(), "02. Bright Red")
        b.press_with(Keys.ALT, Keys.DOWN)
        b.press_with(Keys.ALT, Keys.UP)
        self.assertFalse(self.is_open())
        self.assertEqual(b.focused(), "Combo1")

    def test_the_mouse_picks_from_the_list(self):
        b = self.browser
        b.element("Combo1-open").click()
        self.assertTrue(self.is_open())
        self.assertEqual(b.focused(), "Combo1")
        option = b.element("Combo1-30")
        b.js("arguments[0].scrollIntoView({block: 'nearest'})", option)
        option.click()
        self.assertFalse(self.is_open())
        self.assertEqual(b.chooser_text(), "30. Orange")
        self.assertEqual(self.add_to(""), "\u001f")

    def test_touch_opens_the_list_and_picks(self):
        b = self.browser
        def tap(element_id):
            x, y = b.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                        "return [r.left + r.width / 2, r.top + r.height / 2]", element_id)
            b.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
            b.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        tap("Combo1-open")
        b.wait_for("return !document.getElementById('Combo1-list').hidden")
        tap("Combo1-5")
        b.wait_for("return document.getElementById('Combo1').value === '05. Bright Blue'")
        self.assertFalse(self.is_open())

    def test_the_open_list_shows_ten_whole_rows(self):
        b = self.browser
        b.element("Combo1-open").click()
        rows = b.js("""const list = document.getElementById('Combo1-list');
            const option = list.querySelector('[role=option]');
            const clipped = [...list.children].filter(o => o.scrollWidth > o.clientWidth).map(o => o.textContent);
            return [list.clientHeight / option.offsetHeight, clipped, list.scrollHeight > list.clientHeight,
                    list.getBoundingClientRect().width >= document.getElementById('Combo1-box').offsetWidth];""")
        self.assertEqual(rows[0], 10)
        self.assertEqual(rows[1], [], "labels cut off")
        self.assertTrue(rows[2], "the list scrolls to the other 20")
        self.assertTrue(rows[3])


if __name__ == "__main__":
    unittest.main()
