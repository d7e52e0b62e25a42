// Writes a picture as a PNG file: 8-bit RGBA, not interlaced, the chunks IHDR, IDAT and IEND only.
#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

namespace kestrune::icon {

// The bytes of the PNG file. Of the ways to filter the rows, the one that compresses smallest is
// kept, so that the same picture always gives the same bytes.
std::vector<std::uint8_t> EncodePng(const RgbaImage& picture);

}  // namespace kestrune::icon
