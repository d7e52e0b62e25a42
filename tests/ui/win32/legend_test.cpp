// The colour legend as the screen shows it inside the window.
#include "legend_image.h"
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

}  // namespace
}  // namespace kestrune::win32::testing
