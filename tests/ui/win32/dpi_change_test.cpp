// Moving to a screen of twice the resolution: the window lays itself out
// again at the new scale, fonts and legend included.
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

TEST_F(MainWindowTest, LaysItselfOutAgainWhenTheResolutionChanges) {
  RECT suggested{};
  GetWindowRect(window_->handle(), &suggested);
  SendMessageW(window_->handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  Pump(100);

  const RECT text1 = ClientRectOf(window_->handle(), Get(ui::ControlId::Text1));
  EXPECT_EQ(text1.left, 32);
  EXPECT_EQ(text1.top, 48);
  EXPECT_EQ(text1.right - text1.left, 610);
  EXPECT_EQ(text1.bottom - text1.top, 38);
  const RECT combo = ClientRectOf(window_->handle(), Get(ui::ControlId::Combo1));
  EXPECT_EQ(combo.bottom - combo.top, 44);

  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Get(ui::ControlId::Text1), WM_GETFONT, 0, 0)), sizeof font,
             &font);
  EXPECT_EQ(font.lfHeight, -22);

  const auto legend =
      reinterpret_cast<HBITMAP>(SendMessageW(Get(ui::ControlId::Image1), STM_GETIMAGE, IMAGE_BITMAP, 0));
  BITMAP bitmap{};
  ASSERT_NE(GetObjectW(legend, sizeof bitmap, &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 218);
  EXPECT_EQ(bitmap.bmHeight, 486);
  const RECT image = ClientRectOf(window_->handle(), Get(ui::ControlId::Image1));
  EXPECT_EQ(image.right - image.left, 218);
}

}  // namespace
}  // namespace kestrune::win32::testing
