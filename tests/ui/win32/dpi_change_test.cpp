// The window at other resolutions: opened on a screen of more dots per
// inch, and moved to a screen of twice the resolution.
#include <iostream>

#include "image_scaling.h"
#include "twips.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

// Run by CTest once more with the system set to 144 dots per inch.
TEST_F(MainWindowTest, OpensLaidOutForTheScreensResolution) {
  const int dpi = ScreenDpi();
  RECT client{};
  GetClientRect(window_->handle(), &client);
  // The form is 6975 by 4170 twips and an inch is 1440 twips, so the client area is 465 by 278
  // pixels at 96 dots per inch.
  EXPECT_EQ(client.right, ui::TwipsToPixels(6975, dpi));
  EXPECT_EQ(client.bottom, ui::TwipsToPixels(4170, dpi));
  for (const auto& c : ui::MainForm().controls) {
    SCOPED_TRACE(c.name);
    const RECT r = ClientRectOf(window_->handle(), Get(c.id));
    // The twips of a control inside another count from that parent, so the parent's corner is
    // taken off; without a parent the zero rectangle leaves the place as it is.
    const RECT parent = c.parent ? ClientRectOf(window_->handle(), Get(*c.parent)) : RECT{};
    EXPECT_EQ(r.left - parent.left, ui::TwipsToPixels(c.twips.left, dpi));
    EXPECT_EQ(r.top - parent.top, ui::TwipsToPixels(c.twips.top, dpi));
    EXPECT_EQ(r.right - r.left, ui::TwipsToPixels(c.twips.width, dpi));
    EXPECT_EQ(r.bottom - r.top, ui::TwipsToPixels(c.twips.height, dpi));
  }
  LOGFONTW font{}, stock{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Get(ui::ControlId::NameBox), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  // A negative lfHeight asks for the height of the characters without internal leading, hence the
  // minus sign.
  EXPECT_EQ(font.lfHeight, -ui::PointsToPixels(825, dpi));
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Get(ui::ControlId::CopyNameButton), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
  EXPECT_EQ(font.lfHeight, stock.lfHeight) << "the stock font is made for the system's resolution";
  const auto legend =
      reinterpret_cast<HBITMAP>(SendMessageW(Get(ui::ControlId::Legend), STM_GETIMAGE, IMAGE_BITMAP, 0));
  BITMAP bitmap{};
  ASSERT_NE(GetObjectW(legend, sizeof bitmap, &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 109 * WholeScaleFactor(dpi));
  std::cout << "laid out at " << dpi << " dots per inch\n";
}

TEST_F(MainWindowTest, LaysItselfOutAgainWhenTheResolutionChanges) {
  RECT suggested{};
  GetWindowRect(window_->handle(), &suggested);
  // SendMessageW returns once the window has handled the change. Both words of wparam carry the
  // new resolution, and lparam points at the suggested rectangle, here the present one.
  SendMessageW(window_->handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  Pump(100);

  const RECT text1 = ClientRectOf(window_->handle(), Get(ui::ControlId::NameBox));
  // Pixels at 192 follow from the twips, not from the resolution before: 32 pixels are 32 * 1440 /
  // 192 = 240 twips.
  EXPECT_EQ(text1.left, 32);
  EXPECT_EQ(text1.top, 48);
  EXPECT_EQ(text1.right - text1.left, 610);
  EXPECT_EQ(text1.bottom - text1.top, 38);
  const RECT combo = ClientRectOf(window_->handle(), Get(ui::ControlId::ColorChooser));
  EXPECT_EQ(combo.bottom - combo.top, 44);

  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Get(ui::ControlId::NameBox), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  // 8.25 points at 72 to the inch: 8.25 * 192 / 72 = 22.
  EXPECT_EQ(font.lfHeight, -22);

  const auto legend =
      reinterpret_cast<HBITMAP>(SendMessageW(Get(ui::ControlId::Legend), STM_GETIMAGE, IMAGE_BITMAP, 0));
  BITMAP bitmap{};
  ASSERT_NE(GetObjectW(legend, sizeof bitmap, &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 218);
  EXPECT_EQ(bitmap.bmHeight, 486);
  const RECT image = ClientRectOf(window_->handle(), Get(ui::ControlId::Legend));
  // The control is measured besides its bitmap, since a doubled picture in a control left narrow
  // would pass the checks above.
  EXPECT_EQ(image.right - image.left, 218);
}

}  // namespace
}  // namespace kestrune::win32::testing
