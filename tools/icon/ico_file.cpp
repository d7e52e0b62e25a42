/*
 * Builds an icon file in memory from a list of pictures. Each picture first becomes a finished
 * payload, a DIB or a PNG, through the Encode overload for its type, which also reports the size
 * and depth that the directory repeats. EncodeIco then writes the file header, one directory entry
 * per payload, and the payloads. Entries and payloads must keep the same order, because each
 * entry's offset is summed from the sizes of the payloads before it. Header and directory numbers
 * go out low byte first.
 */
#include "ico_file.h"

#include "png_file.h"

namespace kestrune::icon {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFFu));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFFu);
  Put16(out, v >> 16);
}

// Bytes in a DIB row of `bits` bits, rounded up to a multiple of four: a 48-pixel mask row needs 6
// bytes but takes (48 + 31) / 32 * 4 = 8.
std::uint32_t PaddedRow(std::uint32_t bits) {
  return (bits + 31) / 32 * 4;
}

// BITMAPINFOHEADER; the height counts the colour bitmap and the mask below it together.
// `colors` counts the palette's entries, 0 for none or for all 2^bits.
void PutInfoHeader(std::vector<std::uint8_t>& out, std::uint32_t width, std::uint32_t height,
                   std::uint32_t bits, std::uint32_t colors, std::uint32_t image_bytes) {
  Put32(out, 40);
  Put32(out, width);
  Put32(out, 2 * height);
  Put16(out, 1);
  Put16(out, bits);
  Put32(out, 0);  // BI_RGB
  Put32(out, image_bytes);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, colors);
  Put32(out, 0);
}

// The AND mask, bottom row first, one bit a pixel with the leftmost in the high bit; 1 = transparent.
template <typename IsClear>
void PutMask(std::vector<std::uint8_t>& out, std::uint32_t width, std::uint32_t height, IsClear is_clear) {
  // Testing before decrementing lets the unsigned counter run from height - 1 to 0 and stop; a
  // `row >= 0` test would always hold.
  for (std::uint32_t row = height; row-- > 0;) {
    std::vector<std::uint8_t> line(PaddedRow(width), 0);
    for (std::uint32_t x = 0; x < width; ++x) {
      // Pixel 10 sets bit 0x80 >> 2 = 0x20 of byte 1.
      if (is_clear(x, row)) line[x / 8] = static_cast<std::uint8_t>(line[x / 8] | (0x80u >> (x % 8)));
    }
    out.insert(out.end(), line.begin(), line.end());
  }
}

struct Encoded {
  int width = 0;
  int height = 0;
  std::uint32_t bits = 0;
  std::vector<std::uint8_t> bytes;
};

Encoded Encode(const IndexedImage& img) {
  const auto width = static_cast<std::uint32_t>(img.width);
  const auto height = static_cast<std::uint32_t>(img.height);
  const std::uint32_t xor_bytes = PaddedRow(8 * width) * height;
  const std::uint32_t and_bytes = PaddedRow(width) * height;
  std::vector<std::uint8_t> out;
  // Only the entries in use are stored: the smallest image needs fewer than 256.
  const auto colors = static_cast<std::uint32_t>(img.palette.size());
  // The pixels follow the palette directly, so this count has to match the entries written below
  // for a reader to find them.
  PutInfoHeader(out, width, height, 8, colors == 256 ? 0 : colors, xor_bytes + and_bytes);
  for (const Rgb& c : img.palette) {
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
  for (std::uint32_t row = height; row-- > 0;) {
    std::vector<std::uint8_t> line(PaddedRow(8 * width), 0);
    // Bytes past `width` keep their zero and serve as the row's padding.
    for (std::uint32_t x = 0; x < width; ++x) line[x] = img.indices[row * width + x];
    out.insert(out.end(), line.begin(), line.end());
  }
  PutMask(out, width, height,
          [&](std::uint32_t x, std::uint32_t y) { return bool{img.transparent[y * width + x]}; });
  return {img.width, img.height, 8, out};
}

Encoded Encode(const RgbaImage& img) {
  const auto width = static_cast<std::uint32_t>(img.width);
  const auto height = static_cast<std::uint32_t>(img.height);
  // Four bytes a pixel always make a multiple of four, so these rows need no padding.
  const std::uint32_t xor_bytes = 4 * width * height;
  const std::uint32_t and_bytes = PaddedRow(width) * height;
  std::vector<std::uint8_t> out;
  PutInfoHeader(out, width, height, 32, 0, xor_bytes + and_bytes);
  for (int row = img.height; row-- > 0;) {
    for (int x = 0; x < img.width; ++x) {
      const Rgba p = img.At(x, row);
      // Only fully clear pixels lose their colour. One with alpha 100 keeps its colour and alpha
      // here, although the mask below marks it transparent.
      if (p.a == 0) {
        out.insert(out.end(), {0, 0, 0, 0});
      } else {
        out.insert(out.end(), {p.b, p.g, p.r, p.a});
      }
    }
  }
  PutMask(out, width, height, [&](std::uint32_t x, std::uint32_t y) {
    return !IsOpaque(img.At(static_cast<int>(x), static_cast<int>(y)));
  });
  return {img.width, img.height, 32, out};
}

Encoded Encode(const PngImage& img) {
  return {img.picture.width, img.picture.height, 32, EncodePng(img.picture)};
}

// The directory's byte for a width or height: 0 stands for 256.
std::uint8_t SizeByte(int size) {
  return static_cast<std::uint8_t>(size >= 256 ? 0 : size);
}

}  // namespace

std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images) {
  std::vector<Encoded> encoded;
  for (const IconImage& image : images) {
    // The visitor resolves to an overload by type, so a new alternative in IconImage needs its own
    // Encode.
    encoded.push_back(std::visit([](const auto& img) { return Encode(img); }, image));
  }
  std::vector<std::uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<std::uint32_t>(images.size()));
  // The first payload starts after the 6-byte header and all the 16-byte entries: with eight
  // images, at 6 + 16 * 8 = 134.
  auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const Encoded& image : encoded) {
    out.push_back(SizeByte(image.width));
    out.push_back(SizeByte(image.height));
    out.push_back(0);  // colour count: 0 stands for 256 or more
    out.push_back(0);
    Put16(out, 1);
    Put16(out, image.bits);
    Put32(out, static_cast<std::uint32_t>(image.bytes.size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(image.bytes.size());
  }
  for (const Encoded& image : encoded) out.insert(out.end(), image.bytes.begin(), image.bytes.end());
  return out;
}

}  // namespace kestrune::icon
