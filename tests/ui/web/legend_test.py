"""The legend on screen is the core's picture pixel for pixel, as large as
its place in device pixels, at device pixel ratios 1 and 2 and between them,
and again after the ratio changes (zoom, or another screen); from the
screenshot, its swatches, the span of its rows and its colours are those
the description gives at that scale."""
import os
import sys
import unittest

from browser import Browser, core_legend

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import legend_pixels  # noqa: E402


class LegendTest(unittest.TestCase):
    def check(self, b, ratio):
        expected = core_legend(ratio)
        held = b.js(HELD)
        self.assertEqual((held[0], held[1]), expected[:2])
        self.assertEqual([[tuple(p) for p in row] for row in held[2]], expected[2])
        # On screen: the picture whole, one device pixel a pixel, wherever
        # the element's edges fall between device pixels.
        width, height, rows = expected
        _, _, shown = b.screenshot("Image1", around=2)
        places = [(dx, dy) for dy in range(len(shown) - height + 1) for dx in range(len(shown[0]) - width + 1)
                  if shown[dy][dx:dx + width] == rows[0] and
                  all(shown[dy + y][dx:dx + width] == rows[y] for y in range(height))]
        self.assertEqual(len(places), 1, "the picture is not on screen pixel for pixel")
        # And as the description has it at this scale, 2 CSS pixels into the
        # screenshot.
        faults = legend_pixels.check(shown, 2 * ratio, 2 * ratio, max(1, ratio))
        self.assertEqual(faults, [], "at %g" % ratio)
        box = b.js("const r = document.getElementById('Image1').getBoundingClientRect(); return [r.width, r.height]")
        self.assertAlmostEqual(box[0] * ratio, 109 * ratio, delta=0.5 + 1e-9)
        self.assertAlmostEqual(box[1] * ratio, 243 * ratio, delta=0.5 + 1e-9)

    def test_the_legend_follows_a_change_of_the_pixel_ratio(self):
        b = Browser(device_scale=1, width=1200)
        try:
            self.check(b, 1)
            # As zoom does: more device pixels a CSS pixel, as many fewer CSS
            # pixels across; to 200 %, then to 150 %.
            for ratio, width in ((2, 218), (1.5, 164)):
                with self.subTest(zoom=ratio):
                    b.cdp("Emulation.setDeviceMetricsOverride",
                          {"width": int(1200 / ratio), "height": 400, "deviceScaleFactor": ratio, "mobile": False})
                    b.wait_for("return document.getElementById('Image1').width === %d" % width)
                    self.check(b, ratio)
        finally:
            b.close()

    def test_the_legend_on_screen_is_the_cores_picture(self):
        for ratio in (1, 1.25, 1.5, 1.75, 2):
            with self.subTest(device_pixel_ratio=ratio):
                b = Browser(device_scale=ratio)
                try:
                    self.check(b, ratio)
                    self.assertEqual(b.js("return getComputedStyle(document.getElementById('Image1')).imageRendering"),
                                     "pixelated")
                finally:
                    b.close()


HELD = """const c = document.getElementById('Image1');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const rows = [];
    for (let y = 0; y < c.height; ++y) {
      const row = [];
      for (let x = 0; x < c.width; ++x) {
        const i = (y * c.width + x) * 4;
        row.push([d[i], d[i + 1], d[i + 2]]);
      }
      rows.push(row);
    }
    return [c.width, c.height, rows];"""


if __name__ == "__main__":
    unittest.main()
