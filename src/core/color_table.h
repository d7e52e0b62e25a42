// The 30 colours a name can carry: label shown to the user, code character
// written into the name, and the swatch colour the legend draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kestrune {

struct Rgb {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct ColorEntry {
  int position;               // 1..30, the order of the chooser and the legend
  std::u16string_view label;  // printable ASCII, "NN. Name"
  std::u16string_view code;   // one unit in U+0001..U+001F, or empty
  Rgb swatch;
};

// How many rows the table has: what the legend's height and the window's
// sizes that follow from it are computed from.
inline constexpr std::size_t kColorCount = 30;

// All rows in position order.
std::span<const ColorEntry, kColorCount> ColorTable();

// The row whose label equals `text` exactly (no trimming, case-sensitive,
// whole string), or nullptr.
const ColorEntry* FindColorEntry(std::u16string_view text);

}  // namespace kestrune
