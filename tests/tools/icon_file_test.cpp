// The committed program icon: that make_icon still produces it, that its images are what
// Windows and other readers of classic .ico files expect, and that the Linux icon theme's PNG
// files show the same pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "png_pixels.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Pixel {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;
};

// One image of the file, decoded; rows from the top down.
struct IconImage {
  int size = 0;
  int bits = 0;
  bool png = false;  // stored PNG-compressed, without a mask
  std::size_t palette_size = 0;
  std::vector<Pixel> pixels;         // 8-bit images: the palette colour, with alpha 255
  std::vector<bool> transparent;     // the AND mask (DIBs only)
  std::vector<bool> index_in_range;  // 8-bit images: the index names a palette entry

  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size + x)]; }
};

// A small reader of .ico files made of BITMAPINFOHEADER DIBs and PNG images, strict about their
// layout.
class IcoReader {
 public:
  explicit IcoReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::vector<IconImage> Images() const {
    if (U16(0) != 0 || U16(2) != 1) throw std::runtime_error("not an icon file");
    std::vector<IconImage> out;
    for (std::size_t i = 0; i < U16(4); ++i) {
      const std::size_t entry = 6 + 16 * i;
      const int width = bytes_.at(entry) == 0 ? 256 : bytes_.at(entry);
      const int height = bytes_.at(entry + 1) == 0 ? 256 : bytes_.at(entry + 1);
      if (width != height || U16(entry + 4) != 1) throw std::runtime_error("unexpected directory entry");
      out.push_back(Decode(width, static_cast<int>(U16(entry + 6)), U32(entry + 8), U32(entry + 12)));
    }
    return out;
  }

 private:
  std::uint32_t U16(std::size_t at) const {
    return static_cast<std::uint32_t>(bytes_.at(at) | (bytes_.at(at + 1) << 8));
  }
  std::uint32_t U32(std::size_t at) const { return U16(at) | (U16(at + 2) << 16); }

  IconImage Decode(int size, int bits, std::size_t length, std::size_t offset) const {
    if (offset + length > bytes_.size()) throw std::runtime_error("image runs past the end of the file");
    if (U32(offset) == 0x474E5089) return DecodePng(size, bits, std::span(bytes_).subspan(offset, length));
    const auto n = static_cast<std::uint32_t>(size);
    if (U32(offset) != 40 || U32(offset + 4) != n || U32(offset + 8) != 2 * n || U16(offset + 12) != 1 ||
        U16(offset + 14) != static_cast<std::uint32_t>(bits) || U32(offset + 16) != 0) {
      throw std::runtime_error("unexpected BITMAPINFOHEADER");
    }
    IconImage img;
    img.size = size;
    img.bits = bits;
    const std::uint32_t used = U32(offset + 32);
    img.palette_size = bits <= 8 ? (used != 0 ? used : 1u << bits) : 0;
    const std::size_t palette = offset + 40;
    const std::size_t colour_row = (n * static_cast<std::uint32_t>(bits) + 31) / 32 * 4;
    const std::size_t mask_row = (n + 31) / 32 * 4;
    const std::size_t colours = palette + 4 * img.palette_size;
    const std::size_t mask = colours + colour_row * n;
    if (mask + mask_row * n != offset + length) throw std::runtime_error("image length does not add up");
    for (std::size_t y = 0; y < n; ++y) {
      const std::size_t row = n - 1 - y;  // DIB rows run from the bottom up
      for (std::size_t x = 0; x < n; ++x) {
        Pixel p;
        if (bits == 32) {
          const std::size_t at = colours + row * colour_row + 4 * x;
          p = {bytes_.at(at + 2), bytes_.at(at + 1), bytes_.at(at), bytes_.at(at + 3)};
        } else if (bits == 8) {
          const std::size_t index = bytes_.at(colours + row * colour_row + x);
          img.index_in_range.push_back(index < img.palette_size);
          const std::size_t at = palette + 4 * std::min(index, img.palette_size - 1);
          p = {bytes_.at(at + 2), bytes_.at(at + 1), bytes_.at(at), 255};
        } else {
          throw std::runtime_error("unexpected bit depth");
        }
        img.pixels.push_back(p);
        img.transparent.push_back((bytes_.at(mask + row * mask_row + x / 8) >> (7 - x % 8)) & 1);
      }
    }
    return img;
  }

  static IconImage DecodePng(int size, int bits, std::span<const std::uint8_t> file) {
    const kestrune::testing::PngPicture picture = kestrune::testing::ReadPng(file);
    if (picture.width != size || picture.height != size)
      throw std::runtime_error("PNG size is not the entry's");
    if (bits != 32) throw std::runtime_error("a PNG image's entry should say 32 bits");
    IconImage img;
    img.size = size;
    img.bits = bits;
    img.png = true;
    for (const auto& [r, g, b, a] : picture.pixels) img.pixels.push_back({r, g, b, a});
    return img;
  }

  std::vector<std::uint8_t> bytes_;
};

std::vector<IconImage> CommittedImages() {
  return IcoReader(ReadFile(KESTRUNE_COMMITTED_ICON)).Images();
}

TEST(IconFile, MakeIconReproducesTheCommittedFile) {
  const std::string out = KESTRUNE_REGENERATED_ICON;
  std::remove(out.c_str());
  std::string command;
  for (const std::string& part : {std::string(KESTRUNE_MAKE_ICON), out})
    command.append("\"").append(part).append("\" ");
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::vector<std::uint8_t> regenerated = ReadFile(out);
  const std::vector<std::uint8_t> committed = ReadFile(KESTRUNE_COMMITTED_ICON);
  ASSERT_FALSE(committed.empty());
  EXPECT_TRUE(regenerated == committed) << "assets/kestrune.ico is stale: run make_icon on it and commit";
}

TEST(IconFile, HoldsEightImagesWithMasksAndAlpha) {
  const std::vector<IconImage> images = CommittedImages();
  const std::array<int, 8> sizes = {48, 32, 16, 128, 48, 32, 24, 16};
  const std::array<int, 8> bits = {8, 8, 8, 32, 32, 32, 32, 32};
  // Only the 128-pixel image is PNG: Windows XP reads DIBs alone, and never asks for that size.
  const std::array<bool, 8> png = {false, false, false, true, false, false, false, false};
  ASSERT_EQ(images.size(), sizes.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const IconImage& img = images[i];
    SCOPED_TRACE("image " + std::to_string(i) + ", " + std::to_string(img.size) + " px");
    EXPECT_EQ(img.size, sizes[i]);
    EXPECT_EQ(img.bits, bits[i]);
    EXPECT_EQ(img.png, png[i]);
    const int last = img.size - 1;
    if (!img.png) {
      for (auto [x, y] : {std::array{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        EXPECT_TRUE(img.transparent[static_cast<std::size_t>(y * img.size + x)]) << x << "," << y;
      }
      EXPECT_FALSE(img.transparent[static_cast<std::size_t>((img.size / 2) * img.size + img.size / 2)]);
    }
    if (img.bits == 8) {
      EXPECT_LE(img.palette_size, 256u);
      for (bool in_range : img.index_in_range) ASSERT_TRUE(in_range);
      for (std::size_t p = 0; p < img.pixels.size(); ++p) {
        // Under the mask the colour is XORed onto the screen, so it has to be black.
        if (img.transparent[p]) {
          const Pixel& c = img.pixels[p];
          ASSERT_EQ(c.r + c.g + c.b, 0) << "pixel " << p;
        }
      }
    } else {
      int partial = 0;
      for (std::size_t p = 0; p < img.pixels.size(); ++p) {
        const Pixel& c = img.pixels[p];
        if (c.a > 0 && c.a < 255) ++partial;
        // Fully transparent pixels are black in every form, so no reader shows a fringe.
        if (c.a == 0) {
          ASSERT_EQ(c.r + c.g + c.b, 0) << "pixel " << p;
        }
        if (img.png) continue;
        if (c.a == 0) {
          EXPECT_TRUE(img.transparent[p]) << "pixel " << p;
        }
        if (c.a == 255) {
          EXPECT_FALSE(img.transparent[p]) << "pixel " << p;
        }
      }
      for (auto [x, y] : {std::array{0, 0}, {last, 0}, {0, last}, {last, last}}) EXPECT_EQ(img.At(x, y).a, 0);
      EXPECT_EQ(img.At(img.size / 2, img.size / 2).a, 255);
      EXPECT_GE(partial, img.size) << "the edges should be anti-aliased";
    }
  }
}

// Green at the back left of the top face, red-orange at its right and blue at its front, in every
// image; catches swapped channels and a palette that does not fit its picture.
TEST(IconFile, EveryImageShowsTheThreeWedges) {
  for (const IconImage& img : CommittedImages()) {
    SCOPED_TRACE(std::to_string(img.size) + " px, " + std::to_string(img.bits) + " bits");
    const auto pixel = [&](double fx, double fy) {
      return img.At(static_cast<int>(fx * img.size), static_cast<int>(fy * img.size));
    };
    const Pixel green = pixel(0.30, 0.36);
    const Pixel red = pixel(0.75, 0.42);
    const Pixel blue = pixel(0.50, 0.53);
    constexpr int kMargin = 30;
    EXPECT_GT(green.g, std::max(green.r, green.b) + kMargin);
    EXPECT_GT(red.r, std::max(red.g, red.b) + kMargin);
    EXPECT_GT(red.g, red.b);  // orange rather than magenta
    EXPECT_GT(blue.b, std::max(blue.r, blue.g) + kMargin);
    for (const Pixel& p : {green, red, blue}) EXPECT_EQ(p.a, 255);
  }
}

// The icon theme's PNG files of the build, one for each size, each the icon's full-colour image of
// that size pixel for pixel, soft edges and all.
TEST(IconFile, ThemePngsAreItsFullColourImages) {
  const std::vector<IconImage> images = CommittedImages();
  for (int size : {16, 24, 32, 48, 128}) {
    SCOPED_TRACE(std::to_string(size) + " px");
    const std::string path = std::string(KESTRUNE_ICON_THEME) + "/" + std::to_string(size) + "x" +
                             std::to_string(size) + "/apps/kestrune-color-name-maker.png";
    const kestrune::testing::PngPicture png = kestrune::testing::ReadPng(ReadFile(path));
    ASSERT_EQ(png.width, size);
    ASSERT_EQ(png.height, size);
    const auto full_colour = std::ranges::find_if(
        images, [&](const IconImage& img) { return img.size == size && img.bits == 32; });
    ASSERT_NE(full_colour, images.end());
    int partial = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const auto& [r, g, b, a] = png.pixels[static_cast<std::size_t>(y * size + x)];
        const Pixel& want = full_colour->At(x, y);
        ASSERT_TRUE(r == want.r && g == want.g && b == want.b && a == want.a) << "pixel " << x << "," << y;
        if (a > 0 && a < 255) ++partial;
      }
    }
    EXPECT_GE(partial, size) << "the edges should be anti-aliased";
  }
}

}  // namespace
