"""Copy Name puts the name on the clipboard to the byte; where the browser
has no Clipboard API the page copies through a field; a refusal is told in
the page, with the desktop programs' words, and the name is kept."""
import unittest

from browser import GRIN, Browser, PageTest


class ClipboardTest(PageTest):
    def test_copy_name_puts_every_code_on_the_clipboard_to_the_byte(self):
        b = self.browser
        for name in ("", "Bob\u0002\u0002", "\u0001\u0008\u001a\u001f" + GRIN, "a\u000bb\u000cc\u0010"):
            b.put_on_clipboard("untouched")
            b.set_name(name)
            b.element("Command2").click()
            b.wait_for("return true")
            self.assertEqual(b.clipboard().encode("utf-8"), name.encode("utf-8"), repr(name))
            self.assertEqual(b.name(), name)
            self.assertEqual(b.focused(), "Command2")

    def test_without_the_clipboard_api_the_page_copies_through_a_field(self):
        b = self.browser
        b.put_on_clipboard("untouched")
        b.set_name("Al\u0003")
        # The test keeps its own way to read the clipboard, then takes the
        # page's away.
        b.js("window.readClipboard = navigator.clipboard.readText.bind(navigator.clipboard);"
             "Object.defineProperty(Clipboard.prototype, 'writeText', {value: undefined});")
        b.element("Command2").click()
        text = b.driver.execute_async_script("window.readClipboard().then(arguments[0])")
        self.assertEqual(text, "Al\u0003")
        self.assertEqual(b.js("return document.querySelectorAll('textarea').length"), 1, "the field is gone")
        self.assertEqual(b.focused(), "Command2")

    def test_a_copy_through_a_field_that_fails_is_told(self):
        b = self.browser
        b.put_on_clipboard("untouched")
        b.set_name("Al\u0003")
        # No Clipboard API, and the browser's copy command refuses.
        b.js("window.readClipboard = navigator.clipboard.readText.bind(navigator.clipboard);"
             "Object.defineProperty(Clipboard.prototype, 'writeText', {value: undefined});"
             "const own = document.execCommand;"
             "document.execCommand = function (command) {"
             "  return command === 'copy' ? false : own.apply(document, arguments); };")
        b.element("Command2").click()
        b.wait_for("return document.getElementById('message').open")
        text = b.js("return document.getElementById('message-text').textContent")
        self.assertTrue(text.startswith("Could not put the name on the clipboard."), text)
        self.assertEqual(b.driver.execute_async_script("window.readClipboard().then(arguments[0])"), "untouched")
        self.assertEqual(b.name(), "Al\u0003")


class RefusedClipboardTest(PageTest):
    browser_options = {"clipboard": "denied"}

    def test_a_refusal_is_told_and_the_name_kept(self):
        b = self.browser
        b.set_name("Bob\u0002")
        b.element("Command2").click()
        b.wait_for("return document.getElementById('message').open")
        text = b.js("return document.getElementById('message-text').textContent")
        self.assertTrue(text.startswith("Could not put the name on the clipboard.\n\n"), text)
        self.assertTrue(text.endswith("\n\nThe name in the box is kept as it was; please try again."), text)
        self.assertEqual(b.js("return document.getElementById('message').getAttribute('role')"), "alertdialog")
        self.assertEqual(b.focused(), "message-ok")
        self.assertEqual(b.name(), "Bob\u0002")
        b.element("message-ok").click()
        self.assertFalse(b.js("return document.getElementById('message').open"))
        self.assertEqual(b.focused(), "Command2", "the focus is back where it was")
        self.assertEqual(b.name(), "Bob\u0002")


if __name__ == "__main__":
    unittest.main()
