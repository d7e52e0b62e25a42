// Reduces a picture to at most 256 colours for the 8-bit images of the icon.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bitmap.h"

namespace kestrune::icon {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct IndexedBitmap {
  int size = 0;
  std::array<Rgb, 256> palette{};     // entry 0 is black, the colour under transparent pixels
  std::vector<std::uint8_t> indices;  // rows from the top down
  std::vector<bool> transparent;      // the 1-bit mask, same order
};

// Chooses the palette by median cut over the colours of the opaque pixels, weighted by how often
// each occurs, and maps every opaque pixel to its nearest entry.
IndexedBitmap reduce_to_palette(const Bitmap& picture);

}  // namespace kestrune::icon
