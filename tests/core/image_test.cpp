#include "core/image.h"

#include <gtest/gtest.h>

#include <utility>

namespace kestrune {
namespace {

// A point just past each edge and corner is refused, the picture left as
// it was; the points on the edges are painted.
TEST(ImageSet, RefusesAPointOutsideThePictureAndPaintsTheEdges) {
  Image image(3, 2, {0, 0, 0});
  const Image before = image;
  const struct {
    int x, y;
  } outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {3, 2}, {-1, -1}, {2, 2}, {3, 1}};
  for (const auto& point : outside) {
    EXPECT_THROW(image.Set(point.x, point.y, {255, 0, 0}), OutsidePictureError) << point.x << "," << point.y;
    EXPECT_EQ(image.pixels, before.pixels) << point.x << "," << point.y;
  }
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{0, 1}, std::pair{2, 1}}) {
    image.Set(x, y, {255, 0, 0});
    EXPECT_EQ(image.At(x, y), (Rgb{255, 0, 0})) << x << "," << y;
  }
}

TEST(ImageSet, SaysWhatFailedAndKeepsThePoint) {
  RgbaImage image(4, 5, {});
  try {
    image.Set(4, 7, {});
    FAIL() << "no error";
  } catch (const OutsidePictureError& error) {
    EXPECT_STREQ(error.what(), "Could not paint a pixel outside the picture");
    EXPECT_EQ(error.x(), 4);
    EXPECT_EQ(error.y(), 7);
  }
}

}  // namespace
}  // namespace kestrune
