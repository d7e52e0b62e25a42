"""What a screen reader gets: native roles, the names and descriptions the
window's description gives, the legend as an image, lang="en"; and axe-core,
the checker browsers' own tools use, finds nothing to fault (target size
included), also with the list open, with the message shown and on a phone."""
import os
import unittest

from browser import Keys, PageTest
from main_window_test import open_narrow


class AccessibilityTest(PageTest):
    def ax_nodes(self):
        """role and name of every control, from the browser's accessibility tree."""
        tree = self.browser.cdp("Accessibility.getFullAXTree", {})["nodes"]
        found = {}
        for node in tree:
            backend = node.get("backendDOMNodeId")
            if backend is None:
                continue
            described = self.browser.cdp("DOM.describeNode", {"backendNodeId": backend})["node"]
            attributes = described.get("attributes", [])
            attrs = dict(zip(attributes[::2], attributes[1::2]))
            if "id" in attrs:
                props = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
                found[attrs["id"]] = (node.get("role", {}).get("value"), node.get("name", {}).get("value"),
                                      node.get("description", {}).get("value"), props)
        return found

    def test_roles_names_and_descriptions(self):
        b = self.browser
        self.assertEqual(b.js("return document.documentElement.lang"), "en")
        nodes = self.ax_nodes()
        expected = {
            "Text1": ("textbox", "Your name"),
            "Combo1": ("combobox", "Color"),
            "Command1": ("button", "Add"),
            "Command2": ("button", "Copy Name"),
            "Text2": ("textbox", "Read me"),
            "Image1": ("image", "Color legend"),
            "Frame1": ("group", "Enter Your Name"),
            "Frame3": ("group", "ReadMe.txt"),
            "Frame4": ("group", "Colors"),
            "caption": ("heading", "Kestrune [~] Color Name Maker"),
        }
        for element_id, (role, name) in expected.items():
            self.assertEqual(nodes[element_id][:2], (role, name), element_id)
        self.assertEqual(nodes["Image1"][2], "Lists the 30 colors by label, each beside its swatch")
        self.assertTrue(nodes["Text2"][3].get("disabled"))
        self.assertTrue(nodes["Label3"][3].get("disabled"))
        self.assertEqual(nodes["Combo1"][3].get("expanded"), False)
        # No access keys.
        self.assertEqual(b.js("return document.querySelectorAll('[accesskey]').length"), 0)

    def axe(self, b=None):
        b = b or self.browser
        with open(os.environ["KESTRUNE_AXE"], encoding="utf-8") as f:
            source = f.read()
        # The page's policy lets no other script in: the test runs axe
        # through DevTools, outside the page's policy.
        b.cdp("Runtime.evaluate", {"expression": source})
        result = b.driver.execute_async_script(
            # Target size (WCAG 2.2 2.5.8) too, which axe leaves out unless asked.
            "axe.run(document, {rules: {'target-size': {enabled: true}}}).then(r => arguments[0](r.violations.map(v => v.id + ': ' + v.help + ' ' +"
            "v.nodes.map(n => n.target.join(' ')).join(', '))), e => arguments[0](['axe failed: ' + e]))")
        return result

    def test_axe_finds_no_violations(self):
        b = self.browser
        self.assertEqual(self.axe(), [])
        b.element("Combo1-open").click()
        self.assertEqual(self.axe(), [], "with the list open")
        b.press(Keys.ESCAPE)
        b.js("document.getElementById('message-text').textContent = 'Could not put the name on the clipboard.';"
             "document.getElementById('message').showModal()")
        self.assertEqual(self.axe(), [], "with the message shown")

    def test_axe_finds_no_violations_on_a_phone(self):
        b = open_narrow(360, 740, 3, True)
        try:
            self.assertEqual(self.axe(b), [])
        finally:
            b.close()


if __name__ == "__main__":
    unittest.main()
