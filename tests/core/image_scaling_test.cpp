#include "core/image_scaling.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/legend_image.h"

namespace kestrune {
namespace {

TEST(PictureScale, IsTheRatioButNeverBelowOne) {
  const std::pair<double, double> cases[] = {
      {1, 1}, {1.25, 1.25}, {1.5, 1.5},
      {2, 2}, {20, 20},     {0.75, 1},
      {0, 1}, {-3, 1},      {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (auto [ratio, scale] : cases) EXPECT_EQ(PictureScale(ratio), scale) << ratio;
}

// As the window's places are rounded: 109 x 243 pixels at 96 dots per inch
// become these at 120, 144, 168, 192 and 288.
TEST(ScaledLength, RoundsToTheNearestPixelAsTheWindowsPlacesDo) {
  const struct {
    double scale;
    int width, height;
  } cases[] = {{1, 109, 243},    {1.25, 136, 304}, {1.5, 164, 365},
               {1.75, 191, 425}, {2, 218, 486},    {3, 327, 729}};
  for (const auto& c : cases) {
    EXPECT_EQ(ScaledLength(kLegendWidth, c.scale), c.width) << c.scale;
    EXPECT_EQ(ScaledLength(kLegendHeight, c.scale), c.height) << c.scale;
  }
  EXPECT_THROW(ScaledLength(kLegendWidth, INT_MAX), SizeError);
  EXPECT_THROW(ScaledLength(kLegendWidth, std::numeric_limits<double>::infinity()), SizeError);
}

TEST(ScaleToSize, TurnsEachPixelIntoASquareBlockAtAWholeFactor) {
  Image image(3, 2, {0, 0, 0});
  image.Set(0, 0, {255, 0, 0});
  image.Set(2, 1, {0, 0, 255});
  image.Set(1, 0, {0, 255, 0});
  for (int factor : {1, 2, 3}) {
    const Image scaled = ScaleForScreen(image, factor);
    ASSERT_EQ(scaled.width, 3 * factor);
    ASSERT_EQ(scaled.height, 2 * factor);
    for (int y = 0; y < scaled.height; ++y)
      for (int x = 0; x < scaled.width; ++x)
        EXPECT_EQ(scaled.At(x, y), image.At(x / factor, y / factor)) << factor << ": " << x << "," << y;
  }
}

// Between whole factors every picture pixel is still there, as a block of
// the whole part of the scale or one more, the blocks in order: no pixel
// dropped, none shown twice apart, no colour blended.
TEST(ScaleToSize, GivesEveryPixelABlockOfTheScaleOrOneMoreBetweenWholeFactors) {
  Image stripes(kLegendWidth, kLegendHeight, {});
  for (int y = 0; y < stripes.height; ++y)
    for (int x = 0; x < stripes.width; ++x)
      stripes.Set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7});
  for (double scale : {1.1, 1.25, 1.5, 1.75, 2.5, 2.999}) {
    SCOPED_TRACE(scale);
    const Image scaled = ScaleForScreen(stripes, scale);
    const auto low = static_cast<int>(std::floor(scale));
    const auto runs = [&](int count, int last, auto at) {
      int previous = -1, run = 0;
      for (int i = 0; i < count; ++i) {
        const int source = at(i);
        if (source == previous) {
          ++run;
          continue;
        }
        ASSERT_EQ(source, previous + 1) << "at " << i;
        if (previous >= 0) {
          ASSERT_TRUE(run == low || run == low + 1) << "a block of " << run << " at " << i;
        }
        previous = source;
        run = 1;
      }
      ASSERT_EQ(previous, last);
    };
    runs(scaled.width, stripes.width - 1, [&](int x) { return int{scaled.At(x, scaled.height / 2).r}; });
    runs(scaled.height, stripes.height - 1, [&](int y) { return int{scaled.At(scaled.width / 2, y).g}; });
    for (const Rgb pixel : scaled.pixels) ASSERT_EQ(pixel.b, 7);
  }
}

// The largest resolution a screen can be set to gives the largest legend the
// window ever asks for; every block is still its source pixel.
TEST(ScaleToSize, MakesTheLegendAtTheLargestScaleAScreenCanAskFor) {
  const Image legend = DrawColorLegend();
  const int factor = 1920 / 96;
  const Image scaled = ScaleForScreen(legend, factor);
  ASSERT_EQ(scaled.width, kLegendWidth * factor);
  ASSERT_EQ(scaled.height, kLegendHeight * factor);
  for (int y = 0; y < legend.height; ++y)
    for (int x = 0; x < legend.width; ++x) {
      ASSERT_EQ(scaled.At(x * factor, y * factor), legend.At(x, y)) << x << "," << y;
      ASSERT_EQ(scaled.At(x * factor + factor - 1, y * factor + factor - 1), legend.At(x, y))
          << x << "," << y;
    }
}

// Sizes that wrap when multiplied (the width times the scale, or the
// picture's width times its height) are refused, not made smaller.
TEST(ScaleToSize, RefusesSizesThatCannotBeHeld) {
  const Image legend = DrawColorLegend();
  for (double scale :
       {double{INT_MAX} / kLegendWidth + 1, double{INT_MAX} / kLegendHeight + 1, double{INT_MAX}}) {
    SCOPED_TRACE(scale);
    EXPECT_THROW(ScaleForScreen(legend, scale), SizeError);
  }
  EXPECT_THROW(ScaleToSize(legend, -1, 5), SizeError);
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
