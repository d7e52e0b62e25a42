// The legend picture for the page's canvas: the core's picture as large as
// its place at the screen's device pixel ratio, each device pixel one of the
// picture's, as RGBA rows for putImageData.
#include "ui/web/exports.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/checked_size.h"
#include "core/image_scaling.h"
#include "core/legend_image.h"
#include "ui/error_text.h"
#include "ui/web/error_report.h"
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

// The picture as RGBA rows, opaque, in memory the caller frees; null when
// memory is short.
std::uint8_t* RgbaOf(const Image& picture) {
  auto* rgba = static_cast<std::uint8_t*>(
      std::malloc(CheckedProduct(picture.pixels.size(), std::size_t{4}, "the legend's pixels")));
  if (rgba == nullptr) return nullptr;
  std::uint8_t* at = rgba;
  for (const Rgb pixel : picture.pixels) {
    *at++ = pixel.r;
    *at++ = pixel.g;
    *at++ = pixel.b;
    *at++ = 255;
  }
  return rgba;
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
// of 4 bytes, opaque, put in `*pixels`; the caller frees it. When it cannot
// be drawn (memory short), kFailed with the message of a page that cannot
// start.
EMSCRIPTEN_KEEPALIVE int DrawLegendRgba(double device_pixel_ratio, std::uint8_t** pixels, char* message,
                                        std::size_t message_capacity, std::size_t* message_length) {
  *pixels = nullptr;
  const web::MessageOut failure{message, message_capacity, message_length};
  const int status = web::Reported(ui::kAfterFailedStart, failure, [&] {
    *pixels = RgbaOf(ScaleForScreen(DrawColorLegend(), HeldRatio(device_pixel_ratio)));
  });
  if (status != web::kDone || *pixels != nullptr) return status;
  return web::Failed(std::string(web::kFailedStartStep),
                     "There is not enough memory to draw the color legend.", ui::kAfterFailedStart, failure);
}

}  // extern "C"
