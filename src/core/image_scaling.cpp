#include "core/image_scaling.h"

#include <climits>
#include <cstdint>

namespace kestrune {
namespace {

// The picture pixel under the centre of screen pixel `at` of `scaled`: at
// a whole factor f, at / f exactly.
int SourceIndex(int at, int scaled, int source) {
  return static_cast<int>((2 * std::int64_t{at} + 1) * source / (2 * std::int64_t{scaled}));
}

}  // namespace

double PictureScale(double ratio) {
  return ratio > 1 ? ratio : 1;
}

int ScaledLength(int length, double scale) {
  // Rounded half up: the whole part of what is not negative, without the C
  // library's floor.
  const double scaled = length * scale + 0.5;
  if (!(scaled >= 0 && scaled < INT_MAX + 1.0))
    throw SizeError("Could not make a scaled picture of that size");
  return static_cast<int>(scaled);
}

Image ScaleToSize(const Image& image, int width, int height) {
  Image scaled(width, height, {});
  if (image.width == 0 || image.height == 0) return scaled;
  for (int y = 0; y < height; ++y) {
    const int from_y = SourceIndex(y, height, image.height);
    for (int x = 0; x < width; ++x) scaled.Set(x, y, image.At(SourceIndex(x, width, image.width), from_y));
  }
  return scaled;
}

Image ScaleForScreen(const Image& image, double ratio) {
  const double scale = PictureScale(ratio);
  return ScaleToSize(image, ScaledLength(image.width, scale), ScaledLength(image.height, scale));
}

}  // namespace kestrune
