#include "image_scaling.h"

#include <algorithm>

namespace kestrune {

int WholeScaleFactor(int dpi) {
  return std::max(1, dpi / kReferenceDpi);
}

Image ScaleByWholeFactor(const Image& image, int factor) {
  factor = std::max(1, factor);
  Image scaled(CheckedProduct(image.width, factor, "a scaled picture"),
               CheckedProduct(image.height, factor, "a scaled picture"), {});
  for (int y = 0; y < scaled.height; ++y)
    for (int x = 0; x < scaled.width; ++x) scaled.Set(x, y, image.At(x / factor, y / factor));
  return scaled;
}

}  // namespace kestrune
