#include "image_scaling.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kestrune
