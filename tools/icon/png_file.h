// Writes a picture as a PNG file: 8-bit RGBA, not interlaced, the chunks IHDR, IDAT and IEND only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/image.h"

namespace kestrune::icon {

// The bytes of the PNG file. The rows are filtered six ways (each of PNG's five filters for all
// rows, or for each row the one likeliest to compress best) and compressed two ways; the smallest
// result is kept.
std::vector<std::uint8_t> EncodePng(const RgbaImage& picture);

}  // namespace kestrune::icon
