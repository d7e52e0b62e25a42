// The colour legend as the screen shows it inside the window.
#include "ui/win32/legend.h"

#include "core/legend_image.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

TEST_F(MainWindowTest, LegendOnScreenEqualsTheDrawnPicturePixelForPixel) {
  Pump(300);
  const Image expected = DrawColorLegend();
  const Image shown = CaptureScreen(Get(ui::ControlId::Legend));
  ASSERT_EQ(shown.width, expected.width);
  ASSERT_EQ(shown.height, expected.height);
  int wrong = 0;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x)
      if (!(shown.At(x, y) == expected.At(x, y)) && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << int{shown.At(x, y).r} << ","
                      << int{shown.At(x, y).g} << "," << int{shown.At(x, y).b};
  EXPECT_EQ(wrong, 0);
}

// The largest resolution a screen can be set to makes the largest picture.
TEST(LegendBitmap, IsMadeWholeAtTheHighestResolution) {
  const UniqueBitmap bitmap = MakeLegendBitmap(ui::kHighestDpi, SystemGdi());
  DIBSECTION section{};
  ASSERT_EQ(GetObjectW(bitmap.get(), sizeof section, &section), static_cast<int>(sizeof section));
  const Image legend = DrawColorLegend();
  const int factor = ui::kHighestDpi / 96;
  EXPECT_EQ(section.dsBm.bmWidth, legend.width * factor);
  EXPECT_EQ(section.dsBm.bmHeight, legend.height * factor);
  // The last pixel of the last row, padded to four bytes, is the picture's.
  const auto* bits = static_cast<const unsigned char*>(section.dsBm.bmBits);
  const std::size_t stride = static_cast<std::size_t>(section.dsBm.bmWidthBytes);
  const unsigned char* last = bits + stride * static_cast<std::size_t>(section.dsBm.bmHeight - 1) +
                              3 * static_cast<std::size_t>(section.dsBm.bmWidth - 1);
  const Rgb want = legend.At(legend.width - 1, legend.height - 1);
  EXPECT_EQ(last[0], want.b);
  EXPECT_EQ(last[1], want.g);
  EXPECT_EQ(last[2], want.r);
}

}  // namespace
}  // namespace kestrune::win32::testing
