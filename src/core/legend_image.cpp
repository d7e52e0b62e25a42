/*
 * Draws the legend from the colour table, one eight-pixel row per entry: the frame first, then the
 * swatch inside it, then the label.
 */
#include "core/legend_image.h"

#include "core/color_table.h"
#include "core/pixel_font.h"

namespace kestrune {
namespace {

// Both corners are included; a right or bottom less than its opposite paints nothing.
void FillRect(Image& image, int left, int top, int right, int bottom, Rgb colour) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) image.Set(x, y, colour);
  }
}

// Four one-pixel strips that share their corner pixels.
void OutlineRect(Image& image, int left, int top, int right, int bottom, Rgb colour) {
  FillRect(image, left, top, right, top, colour);
  FillRect(image, left, bottom, right, bottom, colour);
  FillRect(image, left, top, left, bottom, colour);
  FillRect(image, right, top, right, bottom, colour);
}

}  // namespace

Image DrawColorLegend() {
  Image image(kLegendWidth, kLegendHeight, kLegendBackground);
  for (const ColorEntry& row : ColorTable()) {
    // Row 1 spans y = 1 to 8 and row 30 y = 233 to 240, inside the 243 rows.
    const int top = kLegendRowPitch * row.position - 7;
    const int bottom = kLegendRowPitch * row.position;
    OutlineRect(image, kSwatchLeft, top, kSwatchRight, bottom, kLegendInk);
    // One pixel in on each side, so the frame stays visible.
    FillRect(image, kSwatchLeft + 1, top + 1, kSwatchRight - 1, bottom - 1, row.swatch);
    DrawText(image, kLabelLeft, bottom - 1, row.label, kLegendInk);
  }
  return image;
}

}  // namespace kestrune
