// The legend picture for the page's canvas: the core's picture, each pixel a
// whole number of screen pixels wide, as RGBA rows for putImageData.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "checked_size.h"
#include "image_scaling.h"
#include "legend_image.h"
#include "twips.h"

using namespace kestrune;

namespace {

// The largest factor: that of the highest resolution a desktop can be set
// to, as the desktop programs have it.
int LargestScale() {
  return WholeScaleFactor(ui::kHighestDpi);
}

}  // namespace

extern "C" {

// How many screen pixels wide a picture pixel is at `device_pixel_ratio`: a
// whole factor from 1 to that of the highest desktop resolution.
EMSCRIPTEN_KEEPALIVE int LegendScale(double device_pixel_ratio) {
  const double dpi = std::floor(device_pixel_ratio * kReferenceDpi);
  // Not a number, or out of the desktop's range: the nearest end of it.
  if (!(dpi >= ui::kLowestDpi)) return WholeScaleFactor(ui::kLowestDpi);
  if (dpi > ui::kHighestDpi) return LargestScale();
  return WholeScaleFactor(static_cast<int>(dpi));
}

EMSCRIPTEN_KEEPALIVE int LegendWidth() {
  return kLegendWidth;
}
EMSCRIPTEN_KEEPALIVE int LegendHeight() {
  return kLegendHeight;
}

// The picture at `scale` (held to what LegendScale gives), (kLegendWidth *
// scale) x (kLegendHeight * scale) pixels of 4 bytes, opaque; the caller
// frees it. Null when memory is short.
EMSCRIPTEN_KEEPALIVE std::uint8_t* DrawLegendRgba(int scale) {
  const Image legend = ScaleByWholeFactor(DrawColorLegend(), std::clamp(scale, 1, LargestScale()));
  auto* rgba = static_cast<std::uint8_t*>(
      std::malloc(CheckedProduct(legend.pixels.size(), std::size_t{4}, "the legend's pixels")));
  if (rgba == nullptr) return nullptr;
  std::uint8_t* at = rgba;
  for (const Rgb pixel : legend.pixels) {
    *at++ = pixel.r;
    *at++ = pixel.g;
    *at++ = pixel.b;
    *at++ = 255;
  }
  return rgba;
}

// Why DrawLegendRgba gave nothing, UTF-8, written to `out` as far as
// `capacity` bytes hold; returns its whole length.
EMSCRIPTEN_KEEPALIVE std::size_t LegendFailureText(char* out, std::size_t capacity) {
  constexpr std::string_view kText = "There is not enough memory to draw the color legend.";
  std::memcpy(out, kText.data(), kText.size() < capacity ? kText.size() : capacity);
  return kText.size();
}

}  // extern "C"
