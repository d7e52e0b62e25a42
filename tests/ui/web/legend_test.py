"""The legend on screen is the core's picture pixel for pixel, each pixel a
whole block of device pixels, at device pixel ratios 1 and 2 and between
them (the lower whole factor), and again after the ratio changes (zoom, or
another screen)."""
import unittest

from browser import Browser, core_legend


class LegendTest(unittest.TestCase):
    def check(self, b, factor):
        expected = core_legend(factor)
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

    def test_the_legend_follows_a_change_of_the_pixel_ratio(self):
        b = Browser(device_scale=1, width=1200)
        try:
            self.check(b, 1)
            # As zoom to 200 % does: twice the device pixels a CSS pixel, half
            # as many CSS pixels across.
            b.cdp("Emulation.setDeviceMetricsOverride",
                  {"width": 600, "height": 400, "deviceScaleFactor": 2, "mobile": False})
            b.wait_for("return document.getElementById('Image1').width === 218")
            self.check(b, 2)
            # On a screen too narrow for the window, which shrinks to fit: the
            # picture at the whole factor that is left (where the browser puts
            # the shrunk window between device pixels, it may stretch the
            # picture by a row or a column, so only the factor is checked).
            b.cdp("Emulation.setDeviceMetricsOverride",
                  {"width": 320, "height": 400, "deviceScaleFactor": 2, "mobile": False})
            b.wait_for("return document.getElementById('Image1').width === 109")
            self.assertAlmostEqual(b.js("return document.getElementById('Image1').getBoundingClientRect().width"),
                                   109 / 2, delta=0.01)
        finally:
            b.close()

    def test_the_legend_on_screen_is_the_cores_picture(self):
        for ratio, factor in ((1, 1), (2, 2), (1.5, 1)):
            with self.subTest(device_pixel_ratio=ratio):
                b = Browser(device_scale=ratio)
                try:
                    self.check(b, factor)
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
