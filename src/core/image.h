// Pictures held in memory: rows top first, each row left to right. Writing
// outside the picture fails: drawing that runs over an edge (a row more in
// the colour table, a longer label) is a fault to be told, never a picture
// cut short without a word. The program's pictures are 24-bit (Image); the
// icon is drawn with an alpha channel (RgbaImage).
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "core/checked_size.h"
#include "core/color_table.h"

namespace kestrune {

// A colour with its coverage: straight (not premultiplied) alpha, 0 for
// fully transparent, 255 for opaque.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend constexpr bool operator==(Rgba, Rgba) = default;
};

// A pixel painted outside its picture, which the error keeps. Its text is
// fixed: the Windows program file has no room for formatting it.
class OutsidePictureError : public std::exception {
 public:
  OutsidePictureError(int x, int y) : x_(x), y_(y) {}
  const char* what() const noexcept override;
  int x() const { return x_; }
  int y() const { return y_; }

 private:
  int x_;
  int y_;
};

template <typename Pixel>
struct BasicImage {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // width * height, row-major, top row first

  BasicImage() = default;
  // Throws SizeError for a size the program cannot hold (or a negative one).
  BasicImage(int w, int h, Pixel fill) : width(w), height(h), pixels(PixelCount(w, h), fill) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // The pixel at (x, y), which must lie inside the picture.
  Pixel At(int x, int y) const {
    assert(Contains(x, y));
    return pixels[Index(x, y)];
  }

  // Paints (x, y); throws OutsidePictureError for a point outside the
  // picture.
  void Set(int x, int y, Pixel colour) {
    if (!Contains(x, y)) throw OutsidePictureError(x, y);
    pixels[Index(x, y)] = colour;
  }

 private:
  static std::size_t PixelCount(int w, int h) {
    if (w < 0 || h < 0) throw SizeError("Could not make a picture of negative size");
    const std::size_t count =
        CheckedProduct(static_cast<std::size_t>(w), static_cast<std::size_t>(h), "a picture");
    // Its bytes too must be countable, as the platform copies them.
    CheckedProduct(count, sizeof(Pixel), "a picture");
    if (count > std::vector<Pixel>().max_size()) throw SizeError("Could not make a picture of that size");
    return count;
  }

  // Cannot wrap: x < width and y < height, and width * height fits.
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

using Image = BasicImage<Rgb>;
using RgbaImage = BasicImage<Rgba>;

}  // namespace kestrune
