// The window's icons: its class's, in the system's sizes.
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

TEST_F(MainWindowTest, WindowCarriesTheProgramIconBigAndSmall) {
  // Read from the window class, not with WM_GETICON, so this checks what the class was registered
  // with.
  const auto big = reinterpret_cast<HICON>(GetClassLongPtrW(window_->handle(), GCLP_HICON));
  const auto small = reinterpret_cast<HICON>(GetClassLongPtrW(window_->handle(), GCLP_HICONSM));
  ASSERT_NE(big, nullptr);
  ASSERT_NE(small, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(small, &info));
  BITMAP bitmap{};
  GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
  EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(SM_CXSMICON));
  // GetIconInfo made these bitmaps for the caller; the icons themselves belong to the class and
  // are left alone.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

}  // namespace
}  // namespace kestrune::win32::testing
