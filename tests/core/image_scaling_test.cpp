#include "image_scaling.h"

#include <gtest/gtest.h>

#include <climits>

#include "legend_image.h"

namespace kestrune {
namespace {

TEST(WholeScaleFactor, IsTheWholePartOfTheRatioToNinetySix) {
  const std::pair<int, int> cases[] = {{96, 1},  {120, 1}, {144, 1}, {191, 1},
                                       {192, 2}, {288, 3}, {72, 1},  {0, 1}};
  for (auto [dpi, factor] : cases) EXPECT_EQ(WholeScaleFactor(dpi), factor) << dpi;
}

TEST(ScaleByWholeFactor, TurnsEachPixelIntoASquareBlock) {
  Image image(3, 2, {0, 0, 0});
  image.Set(0, 0, {255, 0, 0});
  image.Set(2, 1, {0, 0, 255});
  image.Set(1, 0, {0, 255, 0});
  for (int factor : {1, 2, 3}) {
    const Image scaled = ScaleByWholeFactor(image, factor);
    ASSERT_EQ(scaled.width, 3 * factor);
    ASSERT_EQ(scaled.height, 2 * factor);
    for (int y = 0; y < scaled.height; ++y)
      for (int x = 0; x < scaled.width; ++x)
        EXPECT_EQ(scaled.At(x, y), image.At(x / factor, y / factor)) << factor << ": " << x << "," << y;
  }
}

// The largest resolution a screen can be set to gives the largest legend the
// window ever asks for; every block is still its source pixel.
TEST(ScaleByWholeFactor, MakesTheLegendAtTheLargestFactorAScreenCanAskFor) {
  const Image legend = DrawColorLegend();
  const int factor = WholeScaleFactor(1920);
  ASSERT_EQ(factor, 20);
  const Image scaled = ScaleByWholeFactor(legend, factor);
  ASSERT_EQ(scaled.width, kLegendWidth * factor);
  ASSERT_EQ(scaled.height, kLegendHeight * factor);
  for (int y = 0; y < legend.height; ++y)
    for (int x = 0; x < legend.width; ++x) {
      ASSERT_EQ(scaled.At(x * factor, y * factor), legend.At(x, y)) << x << "," << y;
      ASSERT_EQ(scaled.At(x * factor + factor - 1, y * factor + factor - 1), legend.At(x, y))
          << x << "," << y;
    }
}

// Sizes that wrap when multiplied (the width times the factor, or the
// picture's width times its height) are refused, not made smaller.
TEST(ScaleByWholeFactor, RefusesSizesThatCannotBeHeld) {
  const Image legend = DrawColorLegend();
  for (int factor : {INT_MAX / kLegendWidth + 1, INT_MAX / kLegendHeight + 1, INT_MAX}) {
    SCOPED_TRACE(factor);
    EXPECT_THROW(ScaleByWholeFactor(legend, factor), SizeError);
  }
  EXPECT_THROW(Image(INT_MAX, INT_MAX, {}), SizeError);
  EXPECT_THROW(Image(-1, 5, {}), SizeError);
  EXPECT_THROW(CheckedProduct(SIZE_MAX / 2 + 1, std::size_t{2}, "a buffer"), SizeError);
  // The legend at factor 403, which a 32-bit size wraps to 6,759,887.
  if (sizeof(std::size_t) == 4)
    EXPECT_THROW(CheckedProduct(std::size_t{43927}, std::size_t{97929}, "a picture"), SizeError);
  else
    EXPECT_EQ(CheckedProduct(std::size_t{43927}, std::size_t{97929}, "a picture"), 4301727183u);
}

}  // namespace
}  // namespace kestrune
