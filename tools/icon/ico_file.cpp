#include "ico_file.h"

namespace kestrune::icon {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFFu));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFFu);
  put16(out, v >> 16);
}

std::uint32_t padded_row(std::uint32_t bits) {
  return (bits + 31) / 32 * 4;
}

// BITMAPINFOHEADER; the height counts the colour bitmap and the mask below it together.
void put_info_header(std::vector<std::uint8_t>& out, std::uint32_t size, std::uint32_t bits,
                     std::uint32_t image_bytes) {
  put32(out, 40);
  put32(out, size);
  put32(out, 2 * size);
  put16(out, 1);
  put16(out, bits);
  put32(out, 0);  // BI_RGB
  put32(out, image_bytes);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);  // all 2^bits palette entries follow
  put32(out, 0);
}

// The AND mask, bottom row first, one bit a pixel with the leftmost in the high bit; 1 = transparent.
template <typename IsClear>
void put_mask(std::vector<std::uint8_t>& out, std::uint32_t size, IsClear is_clear) {
  for (std::uint32_t row = size; row-- > 0;) {
    std::vector<std::uint8_t> line(padded_row(size), 0);
    for (std::uint32_t x = 0; x < size; ++x) {
      if (is_clear(x, row)) line[x / 8] = static_cast<std::uint8_t>(line[x / 8] | (0x80u >> (x % 8)));
    }
    out.insert(out.end(), line.begin(), line.end());
  }
}

std::vector<std::uint8_t> encode_dib(const IndexedBitmap& img) {
  const auto size = static_cast<std::uint32_t>(img.size);
  const std::uint32_t xor_bytes = padded_row(8 * size) * size;
  const std::uint32_t and_bytes = padded_row(size) * size;
  std::vector<std::uint8_t> out;
  put_info_header(out, size, 8, xor_bytes + and_bytes);
  for (const Rgb& c : img.palette) {
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
  for (std::uint32_t row = size; row-- > 0;) {
    std::vector<std::uint8_t> line(padded_row(8 * size), 0);
    for (std::uint32_t x = 0; x < size; ++x) line[x] = img.indices[row * size + x];
    out.insert(out.end(), line.begin(), line.end());
  }
  put_mask(out, size, [&](std::uint32_t x, std::uint32_t y) { return bool{img.transparent[y * size + x]}; });
  return out;
}

std::vector<std::uint8_t> encode_dib(const Bitmap& img) {
  const auto size = static_cast<std::uint32_t>(img.size);
  const std::uint32_t xor_bytes = 4 * size * size;
  const std::uint32_t and_bytes = padded_row(size) * size;
  std::vector<std::uint8_t> out;
  put_info_header(out, size, 32, xor_bytes + and_bytes);
  for (std::uint32_t row = size; row-- > 0;) {
    for (std::uint32_t x = 0; x < size; ++x) {
      const Rgba& p = img.pixels[row * size + x];
      if (p.a == 0) {
        out.insert(out.end(), {0, 0, 0, 0});
      } else {
        out.insert(out.end(), {p.b, p.g, p.r, p.a});
      }
    }
  }
  put_mask(out, size, [&](std::uint32_t x, std::uint32_t y) { return !is_opaque(img.pixels[y * size + x]); });
  return out;
}

}  // namespace

std::vector<std::uint8_t> encode_ico(const std::vector<IconImage>& images) {
  std::vector<std::vector<std::uint8_t>> dibs;
  for (const IconImage& image : images) {
    dibs.push_back(std::visit([](const auto& img) { return encode_dib(img); }, image));
  }
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);  // an icon, not a cursor
  put16(out, static_cast<std::uint32_t>(images.size()));
  auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const bool indexed = std::holds_alternative<IndexedBitmap>(images[i]);
    const int size = indexed ? std::get<IndexedBitmap>(images[i]).size : std::get<Bitmap>(images[i]).size;
    out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));
    out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));
    out.push_back(0);  // colour count: 0 stands for 256 or more
    out.push_back(0);
    put16(out, 1);
    put16(out, indexed ? 8 : 32);
    put32(out, static_cast<std::uint32_t>(dibs[i].size()));
    put32(out, offset);
    offset += static_cast<std::uint32_t>(dibs[i].size());
  }
  for (const auto& dib : dibs) out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

}  // namespace kestrune::icon
