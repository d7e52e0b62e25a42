#include "palette.h"

#include <algorithm>
#include <map>

namespace kestrune::icon {
namespace {

struct Entry {
  Rgb color;
  std::uint32_t count = 0;
};

int Channel(const Rgb& c, int axis) {
  return axis == 0 ? c.r : axis == 1 ? c.g : c.b;
}

std::uint32_t Key(const Rgb& c) {
  return (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

// A box of median cut: the entries [begin, end) of the colour list.
struct Box {
  std::size_t begin = 0;
  std::size_t end = 0;
  int axis = 0;    // the channel with the widest spread
  int spread = 0;  // that channel's max - min
};

Box MakeBox(const std::vector<Entry>& entries, std::size_t begin, std::size_t end) {
  Box box{begin, end, 0, -1};
  for (int axis = 0; axis < 3; ++axis) {
    int lo = 255;
    int hi = 0;
    for (std::size_t i = begin; i < end; ++i) {
      lo = std::min(lo, Channel(entries[i].color, axis));
      hi = std::max(hi, Channel(entries[i].color, axis));
    }
    if (hi - lo > box.spread) {
      box.axis = axis;
      box.spread = hi - lo;
    }
  }
  return box;
}

Rgb Average(const std::vector<Entry>& entries, const Box& box) {
  std::uint64_t sum[3] = {0, 0, 0};
  std::uint64_t total = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    for (int axis = 0; axis < 3; ++axis) {
      sum[axis] += static_cast<std::uint64_t>(Channel(entries[i].color, axis)) * entries[i].count;
    }
    total += entries[i].count;
  }
  auto mean = [&](int axis) { return static_cast<std::uint8_t>((sum[axis] + total / 2) / total); };
  return {mean(0), mean(1), mean(2)};
}

int Distance(const Rgb& x, const Rgb& y) {
  const int dr = x.r - y.r;
  const int dg = x.g - y.g;
  const int db = x.b - y.b;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

IndexedImage ReduceToPalette(const RgbaImage& picture) {
  std::map<std::uint32_t, Entry> histogram;
  for (const Rgba p : picture.pixels) {
    if (!IsOpaque(p)) continue;
    Entry& e = histogram[Key({p.r, p.g, p.b})];
    e.color = {p.r, p.g, p.b};
    ++e.count;
  }
  std::vector<Entry> entries;
  for (const auto& [k, e] : histogram) entries.push_back(e);

  // Entry 0 stays black for the transparent pixels; the other 255 come from the boxes.
  std::vector<Box> boxes;
  if (!entries.empty()) boxes.push_back(MakeBox(entries, 0, entries.size()));
  while (boxes.size() < 255) {
    // Split the box with the widest spread; the first such box on a tie.
    auto widest = std::max_element(boxes.begin(), boxes.end(),
                                   [](const Box& x, const Box& y) { return x.spread < y.spread; });
    if (widest == boxes.end() || widest->spread <= 0) break;
    const Box box = *widest;
    const auto first = entries.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = entries.begin() + static_cast<std::ptrdiff_t>(box.end);
    // Colours are unique, so ordering by the channel and then the whole colour is total.
    std::sort(first, last, [axis = box.axis](const Entry& x, const Entry& y) {
      const int cx = Channel(x.color, axis);
      const int cy = Channel(y.color, axis);
      return cx != cy ? cx < cy : Key(x.color) < Key(y.color);
    });
    std::uint64_t total = 0;
    for (auto it = first; it != last; ++it) total += it->count;
    // The weighted median, kept off both ends so each half holds at least one colour.
    std::size_t split = box.begin + 1;
    std::uint64_t running = entries[box.begin].count;
    while (split + 1 < box.end && 2 * running < total) running += entries[split++].count;
    *widest = MakeBox(entries, box.begin, split);
    boxes.push_back(MakeBox(entries, split, box.end));
  }

  IndexedImage out;
  out.width = picture.width;
  out.height = picture.height;
  out.palette.push_back({0, 0, 0});
  for (const Box& box : boxes) out.palette.push_back(Average(entries, box));
  out.indices.reserve(picture.pixels.size());
  out.transparent.reserve(picture.pixels.size());
  for (const Rgba p : picture.pixels) {
    const bool clear = !IsOpaque(p);
    out.transparent.push_back(clear);
    std::size_t best = 0;
    if (!clear) {
      const Rgb c{p.r, p.g, p.b};
      int best_distance = Distance(c, out.palette[0]);
      for (std::size_t i = 1; i < out.palette.size(); ++i) {
        const int d = Distance(c, out.palette[i]);
        if (d < best_distance) {
          best = i;
          best_distance = d;
        }
      }
    }
    out.indices.push_back(static_cast<std::uint8_t>(best));
  }
  return out;
}

}  // namespace kestrune::icon
