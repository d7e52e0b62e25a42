// The icon's PNG writer, read back by an independent reader: every pixel comes back, whichever
// filters the writer chose, at the sizes where the filters' edge cases lie.
#include "../../tools/icon/png_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "png_pixels.h"

namespace kestrune::icon {
namespace {

// A picture of noise, soft gradients and flat areas, so that different rows favour different
// filters; the same every run.
RgbaImage Pattern(int width, int height) {
  RgbaImage picture(width, height, {});
  std::uint32_t noise = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      noise = noise * 1103515245u + 12345u;
      const auto n = static_cast<std::uint8_t>(noise >> 24);
      switch (y % 3) {
        case 0:
          picture.Set(x, y, {n, static_cast<std::uint8_t>(n ^ 0x5A), static_cast<std::uint8_t>(x), n});
          break;
        case 1:
          picture.Set(x, y,
                      {static_cast<std::uint8_t>(4 * x), static_cast<std::uint8_t>(3 * y),
                       static_cast<std::uint8_t>(x + y), 255});
          break;
        default: picture.Set(x, y, {200, 30, 30, static_cast<std::uint8_t>(y < height / 2 ? 0 : 128)}); break;
      }
    }
  }
  return picture;
}

TEST(PngFile, EveryPixelReadsBack) {
  for (auto [width, height] : {std::pair{1, 1}, {1, 7}, {7, 1}, {2, 3}, {33, 17}, {128, 128}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const RgbaImage picture = Pattern(width, height);
    const testing::PngPicture read = testing::ReadPng(EncodePng(picture));
    ASSERT_EQ(read.width, width);
    ASSERT_EQ(read.height, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Rgba p = picture.At(x, y);
        ASSERT_EQ(read.pixels[static_cast<std::size_t>(y * width + x)], (std::array{p.r, p.g, p.b, p.a}))
            << "at " << x << "," << y;
      }
    }
  }
}

TEST(PngFile, CompressesAFlatPictureToAFewBytes) {
  const std::vector<std::uint8_t> file = EncodePng(RgbaImage(128, 128, {10, 20, 30, 255}));
  EXPECT_LT(file.size(), 1000u)
      << "a picture of one colour should take a few hundred bytes at most, not 64 KB";
  EXPECT_EQ(testing::ReadPng(file).pixels.front(), (std::array<std::uint8_t, 4>{10, 20, 30, 255}));
}

}  // namespace
}  // namespace kestrune::icon
