#include "png_file.h"

#include <zlib.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace kestrune::icon {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFFu));
}

// A chunk: its length, its type, its data, and the CRC-32 of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t type_at = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, out.data() + type_at, static_cast<uInt>(out.size() - type_at));
  PutBig32(out, static_cast<std::uint32_t>(crc));
}

// The filter types of PNG, applied to one byte: x the byte, a the byte one pixel to the left, b
// the one above, c the one above and to the left (0 off the picture).
enum Filter : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

std::uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

std::uint8_t Filtered(Filter filter, int x, int a, int b, int c) {
  switch (filter) {
    case kNone: return static_cast<std::uint8_t>(x);
    case kSub: return static_cast<std::uint8_t>(x - a);
    case kUp: return static_cast<std::uint8_t>(x - b);
    case kAverage: return static_cast<std::uint8_t>(x - (a + b) / 2);
    case kPaeth: return static_cast<std::uint8_t>(x - Paeth(a, b, c));
  }
  return 0;
}

// The rows of the picture as bytes, R G B A from the left.
std::vector<std::vector<std::uint8_t>> Rows(const RgbaImage& picture) {
  std::vector<std::vector<std::uint8_t>> rows;
  for (int y = 0; y < picture.height; ++y) {
    std::vector<std::uint8_t>& row = rows.emplace_back();
    for (int x = 0; x < picture.width; ++x) {
      const Rgba p = picture.At(x, y);
      row.insert(row.end(), {p.r, p.g, p.b, p.a});
    }
  }
  return rows;
}

std::vector<std::uint8_t> FilterRow(Filter filter, const std::vector<std::uint8_t>& row,
                                    const std::vector<std::uint8_t>* above) {
  std::vector<std::uint8_t> out{filter};
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int a = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
    const int b = above != nullptr ? (*above)[i] : 0;
    const int c = above != nullptr && i >= kBytesPerPixel ? (*above)[i - kBytesPerPixel] : 0;
    out.push_back(Filtered(filter, row[i], a, b, c));
  }
  return out;
}

// The usual guess at the filter that compresses a row best: the one whose bytes, read as signed
// numbers, lie closest to zero.
Filter LikelyBest(const std::vector<std::uint8_t>& row, const std::vector<std::uint8_t>* above) {
  Filter best = kNone;
  long best_sum = -1;
  for (Filter filter : {kNone, kSub, kUp, kAverage, kPaeth}) {
    long sum = 0;
    const std::vector<std::uint8_t> bytes = FilterRow(filter, row, above);
    for (std::size_t i = 1; i < bytes.size(); ++i) sum += std::abs(static_cast<std::int8_t>(bytes[i]));
    if (best_sum < 0 || sum < best_sum) {
      best = filter;
      best_sum = sum;
    }
  }
  return best;
}

// The image data before compression: each row led by its filter type; without `filter`, each row
// gets the one LikelyBest picks.
std::vector<std::uint8_t> FilteredData(const std::vector<std::vector<std::uint8_t>>& rows,
                                       std::optional<Filter> filter) {
  std::vector<std::uint8_t> data;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::vector<std::uint8_t>* above = y > 0 ? &rows[y - 1] : nullptr;
    const Filter chosen = filter ? *filter : LikelyBest(rows[y], above);
    const std::vector<std::uint8_t> bytes = FilterRow(chosen, rows[y], above);
    data.insert(data.end(), bytes.begin(), bytes.end());
  }
  return data;
}

// A zlib stream at zlib's strongest level, with the given strategy.
std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& data, int strategy) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, strategy) != Z_OK)
    throw std::runtime_error("zlib could not start compressing");
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("zlib could not compress the image");
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbaImage& picture) {
  const std::vector<std::vector<std::uint8_t>> rows = Rows(picture);
  std::vector<std::uint8_t> smallest;
  for (std::optional<Filter> filter : {std::optional<Filter>(), std::optional(kNone), std::optional(kSub),
                                       std::optional(kUp), std::optional(kAverage), std::optional(kPaeth)}) {
    const std::vector<std::uint8_t> data = FilteredData(rows, filter);
    for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED}) {
      std::vector<std::uint8_t> compressed = Compress(data, strategy);
      if (smallest.empty() || compressed.size() < smallest.size()) smallest = std::move(compressed);
    }
  }

  std::vector<std::uint8_t> header;
  PutBig32(header, static_cast<std::uint32_t>(picture.width));
  PutBig32(header, static_cast<std::uint32_t>(picture.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA; deflate; filters; no interlace

  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", smallest);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace kestrune::icon
