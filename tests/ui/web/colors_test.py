"""The page's colours: the described ones with legible text (at least 4.5 to
1) where the user has not forced colours; the system's own where they have
(forced-colors: active, as Windows High Contrast sets in a browser)."""
import unittest

from browser import PageTest
from contrast import contrast  # tests/ui/contrast.py, on PYTHONPATH

CONTROLS = ["Text1", "Combo1", "Command1", "Command2", "Frame1", "Frame2", "Frame3", "Frame4"]

COLOURS = """const parse = (c) => c.match(/\\d+(\\.\\d+)?/g).slice(0, 3).map(Number);
    const out = {};
    for (const id of arguments[0]) {
      const e = document.getElementById(id);
      let back = e, style = getComputedStyle(e);
      while (getComputedStyle(back).backgroundColor === 'rgba(0, 0, 0, 0)') back = back.parentElement;
      out[id] = [parse(style.color), parse(getComputedStyle(back).backgroundColor)];
    }
    return out;"""


class ColorsTest(PageTest):
    def test_described_colours_with_legible_text(self):
        b = self.browser
        colours = b.js(COLOURS, CONTROLS)
        self.assertEqual(colours["Text1"][1], [64, 64, 64])
        self.assertEqual(colours["Combo1"][1], [64, 64, 64])
        self.assertEqual(b.js("return getComputedStyle(document.getElementById('client')).backgroundColor"),
                         "rgb(224, 224, 224)")
        for control, (text, back) in colours.items():
            self.assertGreaterEqual(contrast(text, back), 4.5, control)
        # The read-me box and the release label are greyed, as disabled.
        greyed = b.js(COLOURS, ["Text2", "Label3"])
        for control, (text, back) in greyed.items():
            self.assertNotEqual(text, [0, 0, 0], control)
            self.assertLess(contrast(text, back), 4.5, control)


class ForcedColorsTest(PageTest):
    browser_options = {"forced_colors": True}

    def test_forced_colours_are_the_systems(self):
        b = self.browser
        self.assertTrue(b.js("return matchMedia('(forced-colors: active)').matches"))
        system = b.js("""const probe = document.createElement('span');
            document.body.appendChild(probe);
            const out = {};
            for (const name of ['Canvas', 'CanvasText', 'Field', 'FieldText', 'ButtonFace', 'ButtonText', 'GrayText']) {
              probe.style.color = name;
              out[name] = getComputedStyle(probe).color;
            }
            probe.remove();
            return out;""")
        style = lambda element_id, what: b.js(
            "return getComputedStyle(document.getElementById(arguments[0]))[arguments[1]]", element_id, what)
        self.assertEqual(style("Text1", "backgroundColor"), system["Field"])
        self.assertEqual(style("Text1", "color"), system["FieldText"])
        self.assertEqual(style("Combo1", "backgroundColor"), system["Field"])
        self.assertEqual(style("client", "backgroundColor"), system["Canvas"])
        self.assertEqual(style("Command1", "color"), system["ButtonText"])
        self.assertEqual(style("Label3", "color"), system["GrayText"])
        self.assertNotEqual(style("Text1", "backgroundColor"), "rgb(64, 64, 64)")


if __name__ == "__main__":
    unittest.main()
