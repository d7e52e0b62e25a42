// Square RGBA pictures shared by the renderer, the palette builder and the .ico writer.
#pragma once

#include <cstdint>
#include <vector>

namespace kestrune::icon {

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

// Straight (not premultiplied) alpha, rows from the top down.
struct Bitmap {
  int size = 0;
  std::vector<Rgba> pixels;

  const Rgba& at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)];
  }
};

// A pixel counts as opaque for the 1-bit mask from half coverage on.
inline bool is_opaque(const Rgba& p) {
  return p.a >= 128;
}

}  // namespace kestrune::icon
