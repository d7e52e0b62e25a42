// The window at other resolutions: opened on a screen of more dots per
// inch, and moved to a screen of twice the resolution.
#include <iostream>
#include <string>
#include <vector>

#include "allocation_count.h"
#include "core/platform_error.h"
#include "ui/twips.h"
#include "ui/win32/system_functions.h"
#include "ui/win32/text.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

// Run by CTest once more with the system set to 144 dots per inch.
TEST_F(MainWindowTest, OpensLaidOutForTheScreensResolution) {
  const int dpi = ScreenDpi();
  RECT client{};
  GetClientRect(window_->handle(), &client);
  EXPECT_EQ(client.right, ui::TwipsToPixels(6975, dpi));
  EXPECT_EQ(client.bottom, ui::TwipsToPixels(4170, dpi));
  for (const auto& c : ui::MainForm().controls) {
    SCOPED_TRACE(c.name);
    const RECT r = ClientRectOf(window_->handle(), Get(c.id));
    // Both rectangles are in the main window's client coordinates, so their difference is the
    // place within the parent, which is what the twips give.
    const RECT parent = c.parent ? ClientRectOf(window_->handle(), Get(*c.parent)) : RECT{};
    EXPECT_EQ(r.left - parent.left, ui::TwipsToPixels(c.twips.left, dpi));
    EXPECT_EQ(r.top - parent.top, ui::TwipsToPixels(c.twips.top, dpi));
    EXPECT_EQ(r.right - r.left, ui::TwipsToPixels(c.twips.width, dpi));
    EXPECT_EQ(r.bottom - r.top, ui::TwipsToPixels(c.twips.height, dpi));
  }
  LOGFONTW font{}, stock{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Get(ui::ControlId::NameBox), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  // 825 is 8.25 points in hundredths: 11 pixels at 96 dots per inch and 22 at 192.
  EXPECT_EQ(font.lfHeight, -ui::PointsToPixels(825, dpi));
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Get(ui::ControlId::CopyNameButton), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
  EXPECT_EQ(font.lfHeight, stock.lfHeight) << "the stock font is made for the system's resolution";
  const auto legend =
      reinterpret_cast<HBITMAP>(SendMessageW(Get(ui::ControlId::Legend), STM_GETIMAGE, IMAGE_BITMAP, 0));
  BITMAP bitmap{};
  // GetObjectW gives 0 for a null handle, as when the control has no picture; going on would
  // compare a zeroed BITMAP.
  ASSERT_NE(GetObjectW(legend, sizeof bitmap, &bitmap), 0);
  // The picture fills its place.
  const ui::TwipsRect place = ui::Describe(ui::ControlId::Legend).twips;
  EXPECT_EQ(bitmap.bmWidth, ui::TwipsToPixels(place.width, dpi));
  EXPECT_EQ(bitmap.bmHeight, ui::TwipsToPixels(place.height, dpi));
  std::cout << "laid out at " << dpi << " dots per inch\n";
}

// Windows asks before it moves the window to a screen of another resolution.
TEST_F(MainWindowTest, TellsWindowsTheSizeItsLayoutTakesAtAnotherResolution) {
  // Halves round up: 4170 twips are 347.5 pixels at 120, so 348, and 486.5 at 168, so 487.
  const struct {
    UINT dpi;
    SIZE client;  // the window's twips at that resolution, each edge rounded
  } cases[] = {{96, {465, 278}}, {120, {581, 348}}, {144, {698, 417}}, {168, {814, 487}}, {192, {930, 556}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    SIZE size{};
    constexpr UINT kGetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE
    // TRUE says that the window has written its own size; FALSE would leave Windows to scale the
    // present one.
    ASSERT_TRUE(SendMessageW(window_->handle(), kGetDpiScaledSize, c.dpi, reinterpret_cast<LPARAM>(&size)));
    RECT frame{};  // the system's title bar and border at that resolution
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_->handle(), GWL_STYLE));
    // Grown from an empty rectangle, the result is the frame alone: left and top turn negative, so
    // right - left is both side borders together. Taken off the answer, it leaves the client
    // width.
    AdjustWindowRectForDpi(frame, style, 0, static_cast<int>(c.dpi));
    EXPECT_EQ(size.cx - (frame.right - frame.left), c.client.cx);
    EXPECT_EQ(size.cy - (frame.bottom - frame.top), c.client.cy);
  }
}

// Measures the icon the window returns for WM_GETICON. The icon stays the window's, but
// GetIconInfo makes new bitmaps, which must be deleted here. Without an icon the result is 0 by 0,
// which fails the caller's comparisons.
SIZE IconSize(HWND window, WPARAM which) {
  const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return {};
  BITMAP bitmap{};
  GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  // An icon without a colour bitmap has a mask of double height, holding two masks, so the width
  // is given for both sides.
  return {bitmap.bmWidth, bitmap.bmWidth};
}

TEST_F(MainWindowTest, LaysItselfOutAgainWhenTheResolutionChanges) {
  RECT suggested{};
  GetWindowRect(window_->handle(), &suggested);
  SendMessageW(window_->handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  Pump(100);

  const RECT text1 = ClientRectOf(window_->handle(), Get(ui::ControlId::NameBox));
  EXPECT_EQ(text1.left, 32);
  EXPECT_EQ(text1.top, 48);
  // Fixed numbers check the result without relying on TwipsToPixels: 610 pixels at 192 are 4575
  // twips.
  EXPECT_EQ(text1.right - text1.left, 610);
  EXPECT_EQ(text1.bottom - text1.top, 38);
  const RECT combo = ClientRectOf(window_->handle(), Get(ui::ControlId::ColorChooser));
  // Windows sets the height of a combo box's field from its item height, not from the size it is
  // given, so this catches a field that was not scaled.
  EXPECT_EQ(combo.bottom - combo.top, 44);

  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Get(ui::ControlId::NameBox), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  EXPECT_EQ(font.lfHeight, -22);

  const auto legend =
      reinterpret_cast<HBITMAP>(SendMessageW(Get(ui::ControlId::Legend), STM_GETIMAGE, IMAGE_BITMAP, 0));
  BITMAP bitmap{};
  ASSERT_NE(GetObjectW(legend, sizeof bitmap, &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 218);
  EXPECT_EQ(bitmap.bmHeight, 486);
  const RECT image = ClientRectOf(window_->handle(), Get(ui::ControlId::Legend));
  EXPECT_EQ(image.right - image.left, 218);

  // The icons are loaded again in the sizes of the new resolution.
  EXPECT_EQ(IconSize(window_->handle(), ICON_SMALL).cx, 2 * GetSystemMetrics(SM_CXSMICON));
  // GetSystemMetrics answers for the system's resolution, not the one just sent, so the factor 2
  // holds for a system at 96: a big icon of 32 pixels becomes 64.
  EXPECT_EQ(IconSize(window_->handle(), ICON_BIG).cx, 2 * GetSystemMetrics(SM_CXICON));
}

constexpr UINT kGetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE

// What a message about the resolution can change in the window.
struct Layout {
  RECT window{};
  // In client coordinates, and in the order of the form's controls, as are the fonts: index i
  // means the same control in both.
  std::vector<RECT> controls;
  std::vector<HFONT> fonts;
  HBITMAP legend = nullptr;
  HICON big_icon = nullptr;
  HICON small_icon = nullptr;
};

// Takes a snapshot by asking the window and its controls. The handles in it still belong to the
// window and must not be deleted.
Layout LayoutOf(const MainWindow& window) {
  Layout layout;
  GetWindowRect(window.handle(), &layout.window);
  for (const auto& c : ui::MainForm().controls) {
    const HWND control = window.Control(c.id);
    layout.controls.push_back(ClientRectOf(window.handle(), control));
    layout.fonts.push_back(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  }
  layout.legend = reinterpret_cast<HBITMAP>(
      SendMessageW(window.Control(ui::ControlId::Legend), STM_GETIMAGE, IMAGE_BITMAP, 0));
  layout.big_icon = reinterpret_cast<HICON>(SendMessageW(window.handle(), WM_GETICON, ICON_BIG, 0));
  layout.small_icon = reinterpret_cast<HICON>(SendMessageW(window.handle(), WM_GETICON, ICON_SMALL, 0));
  return layout;
}

// Handles are compared, not what they look like, so a font or picture replaced by an equal new one
// also counts as a change. Both layouts must come from LayoutOf, which gives them the same number
// of controls.
void ExpectSameLayout(const Layout& after, const Layout& before) {
  EXPECT_TRUE(EqualRect(&after.window, &before.window)) << "the window moved or was resized";
  for (std::size_t i = 0; i < before.controls.size(); ++i) {
    SCOPED_TRACE(ui::MainForm().controls[i].name);
    EXPECT_TRUE(EqualRect(&after.controls[i], &before.controls[i])) << "laid out anew";
    EXPECT_EQ(after.fonts[i], before.fonts[i]) << "given another font";
  }
  EXPECT_EQ(after.legend, before.legend);
  EXPECT_EQ(after.big_icon, before.big_icon);
  EXPECT_EQ(after.small_icon, before.small_icon);
}

// Another program can send the window any message about the resolution. A
// resolution no screen can be set to, or a missing rectangle or answer,
// changes nothing, tells the user nothing, and costs no memory.
TEST_F(MainWindowTest, ResolutionMessagesNoScreenCouldSendChangeNothing) {
  // The cases put the range at 24 to 1920, with 23 and 1921 just outside it. In 0x80000000 only
  // the high word is set, so the low word reads as 0. The two cases without a pointer use 192, a
  // resolution in range, so that the pointer alone is what is wrong.
  const struct {
    const char* what;
    UINT message;
    WPARAM wparam;
    bool with_pointer;
  } cases[] = {
      {"changed to 0 dots per inch", WM_DPICHANGED, MAKEWPARAM(0, 0), true},
      {"changed to 1", WM_DPICHANGED, MAKEWPARAM(1, 1), true},
      {"changed to 23, just below the range", WM_DPICHANGED, MAKEWPARAM(23, 23), true},
      {"changed to 1921, just above it", WM_DPICHANGED, MAKEWPARAM(1921, 1921), true},
      {"changed to 38688", WM_DPICHANGED, MAKEWPARAM(38688, 38688), true},
      {"changed to 65535", WM_DPICHANGED, MAKEWPARAM(65535, 65535), true},
      {"changed with wparam 0x80000000", WM_DPICHANGED, 0x80000000, true},
      {"changed to 192 without a rectangle", WM_DPICHANGED, MAKEWPARAM(192, 192), false},
      {"size asked for 0", kGetDpiScaledSize, 0, true},
      {"size asked for 1", kGetDpiScaledSize, 1, true},
      {"size asked for 38688", kGetDpiScaledSize, 38688, true},
      {"size asked for 65535", kGetDpiScaledSize, 65535, true},
      {"size asked for 0x80000000", kGetDpiScaledSize, 0x80000000, true},
      {"size asked for 192 with nowhere to write it", kGetDpiScaledSize, 192, false},
  };
  constexpr int kRepeats = 20;
  // Taken once for all cases, so that small shifts from one case to the next would add up and
  // show.
  const Layout before = LayoutOf(*window_);
  long long private_grown = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RECT rect = before.window;  // as a real change suggests it
    // No real size is -1, so a write by the window shows even if it writes 0.
    SIZE size{-1, -1};
    const auto lparam = !c.with_pointer              ? LPARAM{0}
                        : c.message == WM_DPICHANGED ? reinterpret_cast<LPARAM>(&rect)
                                                     : reinterpret_cast<LPARAM>(&size);
    MessageBoxWatcher watcher;
    // Read after the watcher is made, so that whatever its constructor allocates is already
    // counted.
    const std::size_t live = LiveAllocatedBytes();
    const std::size_t private_before = PrivateBytes();
    for (int i = 0; i < kRepeats; ++i) {
      const LRESULT result = SendMessageW(window_->handle(), c.message, c.wparam, lparam);
      if (c.message == kGetDpiScaledSize) {
        EXPECT_EQ(result, FALSE) << "the size is left to Windows";
      }
    }
    Pump(50);
    // The difference is taken in signed numbers because private memory can also shrink, and an
    // unsigned result would then wrap to a huge one.
    private_grown += static_cast<long long>(PrivateBytes()) - static_cast<long long>(private_before);
    EXPECT_EQ(LiveAllocatedBytes(), live) << "the program's own memory grew";
    EXPECT_FALSE(watcher.seen()) << Narrow(watcher.text());
    EXPECT_EQ(size.cx, -1);
    EXPECT_EQ(size.cy, -1);
    ExpectSameLayout(LayoutOf(*window_), before);
  }
  std::cout << std::size(cases) * kRepeats << " forged messages: private memory " << private_grown
            << " bytes more\n";
  // The limit is for all 14 * 20 = 280 messages together, about 234 bytes each. Private memory
  // moves with the system's own work, so it gets this room, while the program's own bytes above
  // must match exactly.
  EXPECT_LT(private_grown, 64 * 1024) << "a forged message made something large";

  // And the window still follows a real change.
  RECT suggested = before.window;
  SendMessageW(window_->handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  Pump(50);
  // 240 twips at 192 dots per inch; a window that had stopped listening would fail here.
  EXPECT_EQ(ClientRectOf(window_->handle(), Get(ui::ControlId::NameBox)).left, 32);
}

// Each real change makes fonts, brushes, a picture and icons for the new
// resolution and lets the old ones go: the program's own memory stays as
// it was. What the system's memory does is printed.
TEST_F(MainWindowTest, ResolutionChangesBackAndForthLeaveTheProgramsMemoryAsItWas) {
  RECT place{};
  GetWindowRect(window_->handle(), &place);
  const auto change = [&](int dpi) {
    // A fresh copy each time offers the window the same rectangle in every round, so its size
    // cannot drift.
    RECT suggested = place;
    SendMessageW(window_->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
  };
  // The system's caches fill in the first rounds.
  for (int i = 0; i < 20; ++i) {
    change(192);
    change(96);
  }
  Pump(100);
  // Both readings follow a change to 96, so they count the objects of the same resolution and
  // differ only by what was left behind.
  const std::size_t live_before = LiveAllocatedBytes();
  const std::size_t private_before = PrivateBytes();
  const auto host_before = HostDataBytes();
  constexpr int kChanges = 400;
  for (int i = 0; i < kChanges / 2; ++i) {
    change(192);
    change(96);
  }
  Pump(100);
  const auto live_grown = static_cast<long long>(LiveAllocatedBytes()) - static_cast<long long>(live_before);
  const auto private_grown = static_cast<long long>(PrivateBytes()) - static_cast<long long>(private_before);
  std::cout << kChanges << " changes of resolution: the program's own memory " << live_grown
            << " bytes more; the process's private memory " << private_grown << " bytes more ("
            << private_grown / kChanges << " a change)";
  // Printed only when both readings could be had.
  if (const auto host_after = HostDataBytes(); host_before && host_after) {
    const auto host_grown = static_cast<long long>(*host_after) - static_cast<long long>(*host_before);
    std::cout << "; the Linux process's data " << host_grown << " bytes more (" << host_grown / kChanges
              << " a change)";
  }
  std::cout << "\n";
  // Only the program's own memory is held to a number.
  EXPECT_EQ(live_grown, 0);
}

TEST(WindowStart, AWindowThatCannotBeMadeWholeIsNotLeftBehind) {
  RunningOutGdi gdi;
  // Set before the window is made, so that its constructor meets the failure.
  gdi.Fail(RunningOutGdi::Kind::Fonts);
  try {
    MainWindow window(GetModuleHandleW(nullptr), gdi);
    ADD_FAILURE() << "the window opened without its fonts";
  } catch (const PlatformError& error) {
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the step free.
    EXPECT_EQ(error.step().rfind("Could not create the font ", 0), 0u) << error.step();
  }
  // C++ runs no destructor for an object whose constructor threw, so the constructor or its
  // members must have destroyed the window by now.
  EXPECT_EQ(FindWindowW(MainWindow::kClassName, nullptr), nullptr);
}

// Opens the window on a GDI that a test can make fail at any moment, so that a whole window can
// meet a failure later.
class GdiFailureTest : public MainWindowTest {
 protected:
  void SetUp() override { Open(gdi_); }
  HFONT FontOf(ui::ControlId id) const {
    return reinterpret_cast<HFONT>(SendMessageW(Get(id), WM_GETFONT, 0, 0));
  }
  HBITMAP Legend() const {
    return reinterpret_cast<HBITMAP>(SendMessageW(Get(ui::ControlId::Legend), STM_GETIMAGE, IMAGE_BITMAP, 0));
  }
  void ChangeResolution(int dpi) {
    RECT suggested{};
    GetWindowRect(window_->handle(), &suggested);
    // The suggested size differs from the present one, so a window that took it despite a failure
    // would be found out by comparing rectangles.
    suggested.right += 100;
    suggested.bottom += 100;
    SendMessageW(window_->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump(200);
  }

  RunningOutGdi gdi_;
};

TEST_F(GdiFailureTest, ResolutionChangeThatCannotMakeItsFontsOrPictureChangesNothingAndSaysWhy) {
  const struct {
    RunningOutGdi::Kind kind;
    const wchar_t* step;
  } cases[] = {
      {RunningOutGdi::Kind::Fonts, L"Could not create the font "},
      {RunningOutGdi::Kind::Bitmaps, L"Could not create the colour legend picture at 192 dots per inch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.step));
    RECT window_before{};
    GetWindowRect(window_->handle(), &window_before);
    const RECT name_box_before = ClientRectOf(window_->handle(), Get(ui::ControlId::NameBox));
    const HFONT font_before = FontOf(ui::ControlId::NameBox);
    const HBITMAP legend_before = Legend();

    // From here on creation fails; the state to compare with was read first.
    gdi_.Fail(c.kind);
    {
      MessageBoxWatcher watcher;
      ChangeResolution(192);
      ASSERT_TRUE(watcher.seen()) << "the user is told";
      EXPECT_NE(watcher.text().find(c.step), std::wstring::npos) << watcher.text();
      EXPECT_NE(watcher.text().find(L"Windows gave no reason"), std::wstring::npos) << watcher.text();
      EXPECT_NE(watcher.text().find(L"The window keeps the size, the fonts and the picture it had."),
                std::wstring::npos);
    }
    ASSERT_TRUE(IsWindow(window_->handle())) << "the program goes on";
    RECT window_after{};
    GetWindowRect(window_->handle(), &window_after);
    EXPECT_TRUE(EqualRect(&window_after, &window_before)) << "nor is the window resized";
    const RECT name_box_after = ClientRectOf(window_->handle(), Get(ui::ControlId::NameBox));
    EXPECT_TRUE(EqualRect(&name_box_after, &name_box_before)) << "nothing is laid out anew";
    EXPECT_EQ(FontOf(ui::ControlId::NameBox), font_before);
    // An equal handle does not prove that the object lives: GetObjectType gives 0 once it is
    // deleted.
    EXPECT_EQ(GetObjectType(font_before), static_cast<DWORD>(OBJ_FONT)) << "the old font is still there";
    EXPECT_EQ(Legend(), legend_before);
    EXPECT_EQ(GetObjectType(legend_before), static_cast<DWORD>(OBJ_BITMAP));

    // GDI is still failing here, so Add has to work with the window as it was left.
    SetWindowTextW(Get(ui::ControlId::NameBox), L"Bob");
    Click(ui::ControlId::AddButton);
    EXPECT_EQ(TextOf(Get(ui::ControlId::NameBox)), L"Bob\u0001") << "Add still works";
    gdi_.Fail(RunningOutGdi::Kind::None);
  }
  // Both changes to 192 failed, so this is again a real change, made by the same window.
  ChangeResolution(192);
  LOGFONTW font{};
  GetObjectW(FontOf(ui::ControlId::NameBox), sizeof font, &font);
  EXPECT_EQ(font.lfHeight, -22) << "once GDI has room again the next change succeeds";
}

TEST_F(GdiFailureTest, DrawingWithoutBrushesIsToldOnceAndTheWindowGoesOn) {
  ChangeResolution(120);  // new styles, whose brushes are made when first drawn
  gdi_.Fail(RunningOutGdi::Kind::Brushes);
  {
    MessageBoxWatcher watcher;
    // The new styles have no brushes yet, so the redraw below must make them and fails.
    ChangeResolution(96);
    // RDW_UPDATENOW paints before the call returns, and the other flags take in the background and
    // every control.
    RedrawWindow(window_->handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(200);
    ASSERT_TRUE(watcher.seen());
    EXPECT_NE(watcher.text().find(L"Could not create a brush of the colour "), std::wstring::npos)
        << watcher.text();
  }
  // A new watcher sees only boxes shown from now on. Brushes still fail, so each of the three
  // redraws could bring one.
  MessageBoxWatcher second;
  for (int i = 0; i < 3; ++i) {
    RedrawWindow(window_->handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(100);
  }
  EXPECT_FALSE(second.seen()) << "not at every paint";
  EXPECT_TRUE(IsWindow(window_->handle()));
}

}  // namespace
}  // namespace kestrune::win32::testing
