// The legend picture for the page's canvas: the core's picture as large as
// its place at the screen's device pixel ratio, each device pixel one of the
// picture's, as RGBA rows for putImageData.
#include "ui/web/exports.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/checked_size.h"
#include "core/image_scaling.h"
#include "core/legend_image.h"
#include "ui/twips.h"

using namespace kestrune;

namespace {

// The ratio held to the resolutions a desktop can be set to, as the desktop
// programs have them; not a number, the nearest end of them.
double HeldRatio(double device_pixel_ratio) {
  constexpr double kLowest = ui::kLowestDpi / double{kReferenceDpi};
  constexpr double kHighest = ui::kHighestDpi / double{kReferenceDpi};
  if (!(device_pixel_ratio >= kLowest)) return kLowest;
  return device_pixel_ratio > kHighest ? kHighest : device_pixel_ratio;
}

}  // namespace

extern "C" {

// The size of the picture DrawLegendRgba makes at `device_pixel_ratio`.
EMSCRIPTEN_KEEPALIVE int LegendWidthAt(double device_pixel_ratio) {
  return ScaledLength(kLegendWidth, PictureScale(HeldRatio(device_pixel_ratio)));
}
EMSCRIPTEN_KEEPALIVE int LegendHeightAt(double device_pixel_ratio) {
  return ScaledLength(kLegendHeight, PictureScale(HeldRatio(device_pixel_ratio)));
}

// The picture at `device_pixel_ratio`, LegendWidthAt x LegendHeightAt pixels
// of 4 bytes, opaque; the caller frees it. Null when memory is short.
EMSCRIPTEN_KEEPALIVE std::uint8_t* DrawLegendRgba(double device_pixel_ratio) {
  const Image legend = ScaleForScreen(DrawColorLegend(), HeldRatio(device_pixel_ratio));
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
