// The width the pixel face gives a text, for checking drawn pictures.
#pragma once

#include <string_view>

#include "core/pixel_font.h"

namespace kestrune {

// Pixels from the left edge of the first glyph to the right edge of the last,
// counting the spacing between them. Every glyph but the space has ink in its
// first and last column, so this is the inked extent of text that neither
// starts nor ends with a space.
inline int TextWidth(std::u16string_view text) {
  int width = 0;
  for (char16_t c : text) width += GlyphFor(c).Width() + kGlyphSpacing;
  return text.empty() ? 0 : width - kGlyphSpacing;
}

}  // namespace kestrune
