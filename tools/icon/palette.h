// Reduces a picture to at most 256 colours for the 8-bit images of the icon.
#pragma once

#include <cstdint>
#include <vector>

#include "core/color_table.h"
#include "core/image.h"

namespace kestrune::icon {

// A pixel counts as opaque, in the 1-bit mask and in the 256-colour images, from half coverage on.
inline bool IsOpaque(Rgba p) {
  return p.a >= 128;
}

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;           // at most 256; entry 0 is black, the colour under transparent pixels
  std::vector<std::uint8_t> indices;  // rows from the top down
  std::vector<bool> transparent;      // the 1-bit mask, same order
};

// Chooses the palette by median cut over the colours of the opaque pixels, weighted by how often
// each occurs, and maps every opaque pixel to its nearest entry.
IndexedImage ReduceToPalette(const RgbaImage& picture);

}  // namespace kestrune::icon
