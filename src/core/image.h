// A plain 24-bit picture held in memory: rows top first, each row left to
// right. Writing outside the picture is ignored, so drawing code may run over
// the edges and be clipped.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

#include "color_table.h"

namespace kestrune {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // width * height, row-major, top row first

  Image() = default;
  Image(int w, int h, Rgb fill)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {
    assert(w >= 0 && h >= 0);
  }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // The pixel at (x, y), which must lie inside the picture.
  Rgb At(int x, int y) const {
    assert(Contains(x, y));
    return pixels[Index(x, y)];
  }

  // Paints (x, y); a point outside the picture is left alone.
  void Set(int x, int y, Rgb colour) {
    if (Contains(x, y)) pixels[Index(x, y)] = colour;
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

}  // namespace kestrune
