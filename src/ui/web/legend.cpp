// The legend picture for the page's canvas: the core's picture, each pixel a
// whole number of screen pixels wide, as RGBA rows for putImageData.
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "image_scaling.h"
#include "legend_image.h"

using namespace kestrune;

extern "C" {

// How many screen pixels wide a picture pixel is at `device_pixel_ratio`.
EMSCRIPTEN_KEEPALIVE int LegendScale(double device_pixel_ratio) {
  return WholeScaleFactor(static_cast<int>(std::floor(device_pixel_ratio * 96.0)));
}

EMSCRIPTEN_KEEPALIVE int LegendWidth() {
  return kLegendWidth;
}
EMSCRIPTEN_KEEPALIVE int LegendHeight() {
  return kLegendHeight;
}

// The picture at `scale`, (kLegendWidth * scale) x (kLegendHeight * scale)
// pixels of 4 bytes, opaque; the caller frees it. Null when memory is short.
EMSCRIPTEN_KEEPALIVE std::uint8_t* DrawLegendRgba(int scale) {
  const Image legend = ScaleByWholeFactor(DrawColorLegend(), scale);
  auto* rgba = static_cast<std::uint8_t*>(std::malloc(legend.pixels.size() * 4));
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
