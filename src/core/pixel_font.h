// The Kestrune pixel face: one-colour glyphs for every printable ASCII
// character, drawn without smoothing. Capitals and digits are kCapHeight
// pixels tall and stand on the baseline; descenders reach kDescent pixels
// below it; nothing rises above cap height. Widths are proportional and
// neighbouring glyphs are kGlyphSpacing pixels apart.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/color_table.h"
#include "core/image.h"

namespace kestrune {

inline constexpr int kCapHeight = 6;
inline constexpr int kDescent = 2;
inline constexpr int kGlyphRows = kCapHeight + kDescent;
inline constexpr int kGlyphSpacing = 1;

struct Glyph {
  char16_t character;
  std::uint8_t width;
  // rows[0] is the cap-height row, rows[kCapHeight - 1] the baseline and the
  // rest hang below it. Bit c of a row is the ink of column c.
  std::array<std::uint8_t, kGlyphRows> rows;

  constexpr int Width() const { return width; }
  constexpr bool Ink(int column, int row) const {
    return ((rows[static_cast<std::size_t>(row)] >> column) & 1U) != 0;
  }
};

// The glyph for a printable ASCII character (U+0020..U+007E); every other
// character is drawn as the question mark.
const Glyph& GlyphFor(char16_t c);

// Draws `text` with its first glyph's left edge at x = `left` and its
// capitals' lowest row at y = `baseline`. Ink that would fall outside
// `image` throws OutsidePictureError: a label that does not fit is told.
void DrawText(Image& image, int left, int baseline, std::u16string_view text, Rgb colour);

}  // namespace kestrune
