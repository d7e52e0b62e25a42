// The colour legend checked pixel by pixel against its layout, with every
// expectation worked out here from the colour table.
#include "core/legend_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "core/color_table.h"
#include "core/image.h"
#include "core/pixel_font.h"
#include "text_width.h"

namespace kestrune {
namespace {

constexpr Rgb kBackground{224, 224, 224};
constexpr Rgb kBlack{0, 0, 0};
constexpr int kRows = 30;

// Row i's swatch frame runs from (4, 8i - 7) to (24, 8i); its label lives in
// the band x >= 29, y = 8i - 6 .. 8i + 1.
int FrameTop(int i) {
  return 8 * i - 7;
}
int FrameBottom(int i) {
  return 8 * i;
}
int BandTop(int i) {
  return 8 * i - 6;
}
int BandBottom(int i) {
  // The next band starts at 8(i + 1) - 6 = 8i + 2, right below this line, so a pixel belongs to
  // one label band at most.
  return 8 * i + 1;
}

// True only for the one-pixel outline. Together with InFill it covers the whole rectangle, and no
// pixel satisfies both.
bool OnFrame(int i, int x, int y) {
  const bool inside = x >= 4 && x <= 24 && y >= FrameTop(i) && y <= FrameBottom(i);
  return inside && (x == 4 || x == 24 || y == FrameTop(i) || y == FrameBottom(i));
}
bool InFill(int i, int x, int y) {
  return x >= 5 && x <= 23 && y >= FrameTop(i) + 1 && y <= FrameBottom(i) - 1;
}
bool InBand(int i, int x, int y) {
  return x >= 29 && y >= BandTop(i) && y <= BandBottom(i);
}

// Starts inside out, so the first pixel taken in sets all four edges. With no pixel, right stays
// at -1, which is what Any looks at.
struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool Any() const { return right >= 0; }
};

// The black pixels of row i's label band.
Ink LabelInk(const Image& image, int i) {
  Ink ink;
  for (int y = BandTop(i); y <= BandBottom(i); ++y) {
    for (int x = 29; x < image.width; ++x) {
      if (image.At(x, y) != kBlack) continue;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

class ColorLegend : public ::testing::Test {
 protected:
  // Drawn once for the whole suite, as the tests only read it. Legend() is valid only between this
  // call and TearDownTestSuite.
  static void SetUpTestSuite() { legend_ = new Image(DrawColorLegend()); }
  static void TearDownTestSuite() {
    delete legend_;
    legend_ = nullptr;
  }
  static const Image& Legend() { return *legend_; }

 private:
  static inline Image* legend_ = nullptr;
};

TEST_F(ColorLegend, Is109By243) {
  EXPECT_EQ(Legend().width, 109);
  EXPECT_EQ(Legend().height, 243);
  EXPECT_EQ(Legend().pixels.size(), 109u * 243u);
}

TEST_F(ColorLegend, FramesAreBlackAndFilledWithTheSwatch) {
  ASSERT_EQ(ColorTable().size(), static_cast<std::size_t>(kRows));
  const Image& image = Legend();
  // Fatal, because the loops read fixed coordinates that a smaller picture would not have.
  ASSERT_EQ(image.width, 109);
  ASSERT_EQ(image.height, 243);
  for (const auto& row : ColorTable()) {
    const int i = row.position;
    for (int y = FrameTop(i); y <= FrameBottom(i); ++y) {
      for (int x = 4; x <= 24; ++x) {
        if (OnFrame(i, x, y)) {
          EXPECT_EQ(image.At(x, y), kBlack) << "row " << i << " frame at " << x << ',' << y;
        } else {
          // Guards the helpers themselves: a pixel of the rectangle that is not frame must count
          // as fill.
          ASSERT_TRUE(InFill(i, x, y));
          EXPECT_EQ(image.At(x, y), row.swatch) << "row " << i << " fill at " << x << ',' << y;
        }
      }
    }
  }
}

TEST_F(ColorLegend, BackgroundWhereverNothingIsDrawnAndOnlyBlackInLabelBands) {
  const Image& image = Legend();
  ASSERT_EQ(image.width, 109);
  ASSERT_EQ(image.height, 243);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Tests the pixel against all 30 rows. Bands begin at column 29 and frames end at column 24,
      // so no pixel is both; framed ones are passed over here because the swatch test checks their
      // colours.
      bool framed = false, banded = false;
      for (int i = 1; i <= kRows; ++i) {
        framed = framed || OnFrame(i, x, y) || InFill(i, x, y);
        banded = banded || InBand(i, x, y);
      }
      const Rgb pixel = image.At(x, y);
      if (banded) {
        EXPECT_TRUE(pixel == kBlack || pixel == kBackground) << "label band at " << x << ',' << y;
      } else if (!framed) {
        EXPECT_EQ(pixel, kBackground) << x << ',' << y;
      }
    }
  }
}

TEST_F(ColorLegend, EdgesAreBackground) {
  const Image& image = Legend();
  ASSERT_EQ(image.width, 109);
  ASSERT_EQ(image.height, 243);
  for (int x = 0; x < image.width; ++x) {
    EXPECT_EQ(image.At(x, 0), kBackground) << x;
    EXPECT_EQ(image.At(x, 242), kBackground) << x;
  }
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x <= 3; ++x) EXPECT_EQ(image.At(x, y), kBackground) << x << ',' << y;
  }
}

TEST_F(ColorLegend, LabelsStartTogetherAtCapHeightAndStandOnTheirLine) {
  const Image& image = Legend();
  ASSERT_EQ(image.height, 243);
  int first_left = -1;
  for (const auto& row : ColorTable()) {
    const int i = row.position;
    const Ink ink = LabelInk(image, i);
    ASSERT_TRUE(ink.Any()) << "row " << i;
    EXPECT_GE(ink.left, 29) << "row " << i;
    EXPECT_LE(ink.left, 33) << "row " << i;
    // The first row sets the common left edge that the later rows are held to.
    if (first_left < 0) first_left = ink.left;
    EXPECT_EQ(ink.left, first_left) << "row " << i;
    EXPECT_EQ(ink.top, 8 * i - 6) << "row " << i;
    const bool descends = row.label.find_first_of(u"gjpqy,;") != std::u16string_view::npos;
    EXPECT_EQ(ink.bottom, descends ? 8 * i + 1 : 8 * i - 1) << "row " << i;
    // The whole label is drawn, none of it cut off at the right edge.
    EXPECT_EQ(ink.right - ink.left + 1, TextWidth(row.label)) << "row " << i;
    // 108 is the last column of a picture 109 wide.
    EXPECT_LE(ink.left + TextWidth(row.label) - 1, 108) << "row " << i;
  }
}

TEST_F(ColorLegend, LongestLabelEndsAtColumn101) {
  const auto rows = ColorTable();
  // Compares drawn widths rather than character counts, since glyphs differ in width and more
  // characters need not mean a wider label.
  const auto longest = std::ranges::max_element(
      rows, [](const ColorEntry& a, const ColorEntry& b) { return TextWidth(a.label) < TextWidth(b.label); });
  ASSERT_EQ(longest->label, u"26. Ash Yellow Grey");
  const Ink ink = LabelInk(Legend(), longest->position);
  ASSERT_TRUE(ink.Any());
  // Leaves columns 102 to 108, seven in all, blank to the right of the widest label.
  EXPECT_EQ(ink.right, 101);
}

}  // namespace
}  // namespace kestrune
