// The pixel face held to its metrics: every printable character drawn,
// capitals and digits on the baseline at cap height, descenders below it,
// and widths that agree with what is drawn.
#include "core/pixel_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/color_table.h"
#include "core/image.h"
#include "text_width.h"

namespace kestrune {
namespace {

constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kInk{0, 0, 0};

struct Bounds {
  int left, top, right, bottom;
};

// Counts any pixel that is not paper. The first one found makes a box of a single pixel that later
// ones stretch; a blank image gives no value. Both edges are inclusive, so a width is right - left
// + 1.
std::optional<Bounds> InkBounds(const Image& image) {
  std::optional<Bounds> b;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) == kPaper) continue;
      if (!b) b = Bounds{x, y, x, y};
      b->left = std::min(b->left, x);
      b->top = std::min(b->top, y);
      b->right = std::max(b->right, x);
      b->bottom = std::max(b->bottom, y);
    }
  }
  return b;
}

constexpr int kLeft = 10;
constexpr int kBaseline = 20;

std::optional<Bounds> Drawn(std::u16string_view text) {
  // Allows 8 columns a character plus a margin of 10 on each side: a label of 16 characters gets
  // 20 + 128 = 148 columns by 40 lines. The margins let ink that strays left of the start or above
  // the capitals show up instead of being clipped.
  Image image(2 * kLeft + 8 * static_cast<int>(text.size()), 2 * kBaseline, kPaper);
  DrawText(image, kLeft, kBaseline, text, kInk);
  return InkBounds(image);
}

std::u16string Text(char16_t c) {
  return std::u16string(1, c);
}

std::string Name(char16_t c) {
  // The cast suits the printable ASCII characters passed here; a wider unit would lose its upper
  // bits.
  return std::string("character '") + static_cast<char>(c) + "'";
}

TEST(PixelFont, EveryPrintableAsciiCharacterHasItsOwnGlyph) {
  for (char16_t c = 0x20; c <= 0x7E; ++c) {
    EXPECT_EQ(GlyphFor(c).character, c) << Name(c);
    // Looking only at lower characters compares each pair once.
    for (char16_t other = 0x20; other < c; ++other) {
      EXPECT_NE(GlyphFor(c).rows, GlyphFor(other).rows) << Name(c) << " looks like " << Name(other);
    }
  }
  // Characters outside the printable range, including its direct neighbours 0x1F and 0x7F, fall
  // back to the question mark.
  for (char16_t c : {u'\0', u'\x1F', u'\x7F', u'\u00E9', u'\u2014'}) EXPECT_EQ(GlyphFor(c).character, u'?');
}

TEST(PixelFont, SpaceIsBlankAndEveryOtherGlyphHasInk) {
  EXPECT_FALSE(Drawn(u" ").has_value());
  // A space leaves no ink but must still take up width, or words would run together.
  EXPECT_GT(TextWidth(u" "), 0);
  for (char16_t c = 0x21; c <= 0x7E; ++c) EXPECT_TRUE(Drawn(Text(c)).has_value()) << Name(c);
}

TEST(PixelFont, NothingRisesAboveCapHeightOrFallsBelowTheDescent) {
  for (char16_t c = 0x21; c <= 0x7E; ++c) {
    const auto b = Drawn(Text(c));
    ASSERT_TRUE(b) << Name(c);
    EXPECT_GE(b->top, kBaseline - 5) << Name(c);
    EXPECT_LE(b->bottom, kBaseline + 2) << Name(c);
  }
}

TEST(PixelFont, CapitalsDigitsAndAscendersAreSixPixelsTallOnTheBaseline) {
  std::u16string tall = u"0123456789bdfhkl";
  for (char16_t c = u'A'; c <= u'Z'; ++c) tall += c;
  for (char16_t c : tall) {
    const auto b = Drawn(Text(c));
    ASSERT_TRUE(b) << Name(c);
    EXPECT_EQ(b->top, kBaseline - 5) << Name(c);
    EXPECT_EQ(b->bottom, kBaseline) << Name(c);
  }
}

TEST(PixelFont, DescendersReachTwoPixelsBelowTheBaseline) {
  for (char16_t c : std::u16string_view(u"gjpqy")) {
    const auto b = Drawn(Text(c));
    ASSERT_TRUE(b) << Name(c);
    EXPECT_EQ(b->bottom, kBaseline + 2) << Name(c);
  }
}

TEST(PixelFont, ShortLowerCaseLettersShareOneXHeightBelowCapHeight) {
  const auto x = Drawn(u"x");
  ASSERT_TRUE(x);
  // A larger line number is lower in the picture, so this puts the top of the x beneath the top of
  // the capitals.
  EXPECT_GT(x->top, kBaseline - 5);
  for (char16_t c : std::u16string_view(u"acemnorsuvwxz")) {
    const auto b = Drawn(Text(c));
    ASSERT_TRUE(b) << Name(c);
    EXPECT_EQ(b->top, x->top) << Name(c);
    EXPECT_EQ(b->bottom, kBaseline) << Name(c);
  }
}

TEST(PixelFont, TextWidthMatchesTheDrawnExtent) {
  EXPECT_EQ(TextWidth(u""), 0);
  for (char16_t c = 0x21; c <= 0x7E; ++c) {
    const auto b = Drawn(Text(c));
    ASSERT_TRUE(b) << Name(c);
    // With the width check below, this shows that a glyph has no blank columns at either side, so
    // the spacing between letters comes from DrawText alone.
    EXPECT_EQ(b->left, kLeft) << Name(c);
    EXPECT_EQ(b->right - b->left + 1, TextWidth(Text(c))) << Name(c);
    EXPECT_EQ(TextWidth(Text(c)), GlyphFor(c).Width()) << Name(c);
  }
  for (const auto& row : ColorTable()) {
    const auto b = Drawn(row.label);
    ASSERT_TRUE(b) << row.position;
    EXPECT_EQ(b->left, kLeft) << row.position;
    EXPECT_EQ(b->right - b->left + 1, TextWidth(row.label)) << row.position;
  }
}

TEST(PixelFont, GlyphsAreSetOnePixelApartAndSpacesWiden) {
  EXPECT_EQ(TextWidth(u"Ab"), TextWidth(u"A") + 1 + TextWidth(u"b"));
  // The space is set like any other glyph, with a one-pixel gap on both sides.
  EXPECT_EQ(TextWidth(u"A b"), TextWidth(u"A") + 1 + TextWidth(u" ") + 1 + TextWidth(u"b"));
  // Each glyph of "il" is drawn after the one before with exactly one blank column.
  Image image(20, 30, kPaper);
  DrawText(image, 2, 10, u"il", kInk);
  // The text starts at column 2, so this is the first column after the i. The l then begins at gap
  // + 1, which is why its last column is gap plus its width.
  const int gap = 2 + GlyphFor(u'i').Width();
  for (int y = 0; y < image.height; ++y) EXPECT_EQ(image.At(gap, y), kPaper) << y;
  const auto b = InkBounds(image);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->right, gap + GlyphFor(u'l').Width());
}

// Ink past any edge is refused rather than cut off; text whose ink just
// fits is drawn whole.
TEST(PixelFont, DrawingPastTheEdgesIsRefusedAndTextThatFitsIsDrawn) {
  Image whole(40, 30, kPaper);
  DrawText(whole, 10, 15, u"Wg", kInk);
  int left = whole.width, right = -1, top = whole.height, bottom = -1;
  for (int y = 0; y < whole.height; ++y)
    for (int x = 0; x < whole.width; ++x)
      if (whole.At(x, y) == kInk) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  ASSERT_LE(left, right);
  // The ink's own box, as a picture: it fits exactly.
  Image part(right - left + 1, bottom - top + 1, kPaper);
  DrawText(part, 10 - left, 15 - top, u"Wg", kInk);
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) EXPECT_EQ(part.At(x, y), whole.At(x + left, y + top)) << x << ',' << y;
  // One pixel further in any direction, and one less room.
  const struct {
    int dx, dy, dw, dh;
  } overruns[] = {{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, -1}};
  for (const auto& o : overruns) {
    Image small(part.width + o.dw, part.height + o.dh, kPaper);
    EXPECT_THROW(DrawText(small, 10 - left + o.dx, 15 - top + o.dy, u"Wg", kInk), OutsidePictureError)
        << o.dx << ',' << o.dy << ',' << o.dw << ',' << o.dh;
  }
}

}  // namespace
}  // namespace kestrune
