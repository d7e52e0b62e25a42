/*
 * Parses a PNG in one pass over its chunks, then rebuilds the pixels from the joined image data.
 * The chunk loop checks lengths, CRCs and order before the picture's size is used, so the size
 * from IHDR is known once the IDAT data is inflated as one stream. Each row is then unfiltered
 * against the row above it, which must already be restored. Every failure throws
 * std::runtime_error, so no partial picture is returned.
 */
#include "png_reader.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace kestrune::testing {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Reads four bytes, most significant first, whatever the machine's own order: 00 00 01 02 gives
// 258. The bounds check also catches a file that stops before IEND, as the chunk loop begins each
// round here.
std::uint32_t Big32(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at + 4 > bytes.size()) throw std::runtime_error("PNG file cut short");
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

// Takes the restored bytes to the left (a), above (b) and above left (c). For type 4, a=50, b=60,
// c=52 gives p=58 with distances 8, 2 and 6, so b is chosen; ties go to a, then b.
int Predictor(int filter, int a, int b, int c) {
  switch (filter) {
    case 0: return 0;
    case 1: return a;
    case 2: return b;
    case 3: return (a + b) / 2;
    case 4: {
      const int p = a + b - c;
      const int pa = std::abs(p - a);
      const int pb = std::abs(p - b);
      const int pc = std::abs(p - c);
      return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    }
  }
  throw std::runtime_error("unknown filter type " + std::to_string(filter));
}

}  // namespace

PngPicture ReadPng(std::span<const std::uint8_t> file) {
  if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin()))
    throw std::runtime_error("no PNG signature");
  PngPicture picture;
  std::vector<std::uint8_t> compressed;
  bool header_seen = false;
  bool ended = false;
  for (std::size_t at = kSignature.size(); !ended;) {
    const std::uint32_t length = Big32(file, at);
    // A chunk takes 12 bytes besides its data: length, type and CRC, four each. This check must
    // precede the slices below.
    if (at + 12 + length > file.size()) throw std::runtime_error("PNG chunk runs past the end");
    const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           file.begin() + static_cast<std::ptrdiff_t>(at + 8));
    const std::span<const std::uint8_t> data = file.subspan(at + 8, length);
    // The CRC covers the type and the data but not the length field, hence 4 + length from at + 4.
    const uLong crc = crc32(0L, file.data() + at + 4, static_cast<uInt>(4 + length));
    if (crc != Big32(file, at + 8 + length)) throw std::runtime_error("bad CRC in chunk " + type);
    if (!header_seen && type != "IHDR") throw std::runtime_error("PNG does not start with IHDR");
    if (type == "IHDR") {
      if (header_seen || length != 13) throw std::runtime_error("bad IHDR");
      header_seen = true;
      picture.width = static_cast<int>(Big32(data, 0));
      picture.height = static_cast<int>(Big32(data, 4));
      // A size of 2^31 or more turns negative in the cast and is refused here with zero.
      if (picture.width <= 0 || picture.height <= 0) throw std::runtime_error("empty PNG picture");
      // 8 bits a channel, RGBA, deflate, the standard filters, not interlaced.
      if (data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0)
        throw std::runtime_error("PNG is not 8-bit RGBA without interlacing");
    } else if (type == "IDAT") {
      compressed.insert(compressed.end(), data.begin(), data.end());
    } else if (type == "IEND") {
      ended = true;
      if (at + 12 != file.size()) throw std::runtime_error("bytes after IEND");
    } else {
      throw std::runtime_error("unexpected chunk " + type);
    }
    at += 12 + length;
  }

  const auto row_bytes = static_cast<std::size_t>(picture.width) * 4;
  // Each row has a filter byte before its pixels: 2 by 3 pixels need (8 + 1) * 3 = 27 bytes.
  const std::size_t expected = (row_bytes + 1) * static_cast<std::size_t>(picture.height);
  std::vector<std::uint8_t> raw(expected + 1);  // one spare byte shows data beyond the picture
  uLongf raw_size = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &raw_size, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
      raw_size != expected)
    throw std::runtime_error("the image data does not inflate to the picture's size");

  // The row above the first counts as zeros.
  std::vector<std::uint8_t> previous(row_bytes, 0);
  std::vector<std::uint8_t> row(row_bytes);
  for (int y = 0; y < picture.height; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * (row_bytes + 1);
    const int filter = raw[start];
    for (std::size_t i = 0; i < row_bytes; ++i) {
      const int a = i >= 4 ? row[i - 4] : 0;
      const int c = i >= 4 ? previous[i - 4] : 0;
      // The sum wraps modulo 256: 200 + 100 is stored as 44.
      row[i] = static_cast<std::uint8_t>(raw[start + 1 + i] + Predictor(filter, a, previous[i], c));
    }
    for (std::size_t x = 0; x < row_bytes; x += 4)
      picture.pixels.push_back({row[x], row[x + 1], row[x + 2], row[x + 3]});
    previous = row;
  }
  return picture;
}

}  // namespace kestrune::testing
