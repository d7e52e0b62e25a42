"""The legend on screen is the core's picture pixel for pixel, each pixel a
whole block of device pixels, at device pixel ratios 1 and 2."""
import unittest

from browser import Browser, core_legend


class LegendTest(unittest.TestCase):
    def test_the_legend_on_screen_is_the_cores_picture(self):
        for ratio in (1, 2):
            with self.subTest(device_pixel_ratio=ratio):
                b = Browser(device_scale=ratio)
                try:
                    expected = core_legend(ratio)
                    # What the canvas holds, and what the screen shows of it.
                    held = b.js("""const c = document.getElementById('Image1');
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
                        return [c.width, c.height, rows];""")
                    self.assertEqual((held[0], held[1]), expected[:2])
                    self.assertEqual([[tuple(p) for p in row] for row in held[2]], expected[2])
                    shown = b.screenshot("Image1")
                    self.assertEqual(shown[:2], expected[:2])
                    self.assertEqual(shown[2], expected[2])
                    self.assertEqual(b.js("return getComputedStyle(document.getElementById('Image1')).imageRendering"),
                                     "pixelated")
                finally:
                    b.close()


if __name__ == "__main__":
    unittest.main()
