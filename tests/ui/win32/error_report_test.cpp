// No failure is lost when the window is asked to close: a failure met while
// the program is busy is still shown, and the close comes once the user has
// answered it.
#include <string>
#include <thread>

#include "ui/win32/text.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;

class CloseDuringFailureTest : public MainWindowTest {
 protected:
  // Pumps until the window has gone, for at most `milliseconds`.
  void PumpUntilClosed(DWORD milliseconds) {
    const HWND main = window_->handle();
    for (DWORD waited = 0; waited < milliseconds && IsWindow(main); waited += 50) Pump(50);
  }
};

TEST_F(CloseDuringFailureTest, CopyNameOnABusyClipboardThenCloseShowsTheFailureFirst) {
  enum class Close { AltF4WhileRetrying, AnotherProgramWhileShown };
  const struct {
    const char* what;
    Close close;
  } cases[] = {
      {"Alt+F4 pressed while Copy Name waits for the clipboard", Close::AltF4WhileRetrying},
      {"another program closes the window while the failure is shown", Close::AnotherProgramWhileShown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (window_->handle() == nullptr) Open(SystemGdi());
    const HWND main = window_->handle();
    ClipboardHolder holder;
    ASSERT_TRUE(holder.holding()) << "the holder did not open the clipboard";
    SetWindowTextW(Get(ControlId::NameBox), L"Bob");
    {
      // Answered a while after it appears, as a reading user does.
      MessageBoxWatcher watcher(400);
      std::thread closer([&] {
        if (c.close == Close::AltF4WhileRetrying) {
          // The click is being handled: its retries take longer than this.
          Sleep(150);
          SendKey(VK_F4, VK_MENU);  // Alt+F4
          return;
        }
        for (int i = 0; i < 200 && FindWindowW(L"#32770", L"Kestrune [~] Color Name Maker") == nullptr; ++i)
          Sleep(10);
        PostMessageW(main, WM_CLOSE, 0, 0);
      });
      Click(ControlId::CopyNameButton);
      closer.join();
      PumpUntilClosed(3000);
      ASSERT_TRUE(watcher.seen()) << "no message box";
      EXPECT_TRUE(watcher.open_until_answered()) << "the box closed before the user could read it";
      EXPECT_NE(watcher.text().find(L"Could not open the clipboard"), std::wstring::npos)
          << Narrow(watcher.text());
    }
    EXPECT_FALSE(IsWindow(main)) << "the close asked for comes once the failure is answered";
  }
}

// A failure of drawing waits to be told until the message that met it is
// done; a close asked for before then tells it first.
TEST(CloseWithAFailureWaiting, TheFailureIsToldBeforeTheWindowGoes) {
  RunningOutGdi gdi;
  MainWindow window(GetModuleHandleW(nullptr), gdi);
  window.Show(SW_SHOWNORMAL);
  // New brushes come with a new layout; none can be made now.
  RECT place{};
  GetWindowRect(window.handle(), &place);
  SendMessageW(window.handle(), WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&place));
  gdi.Fail(RunningOutGdi::Kind::Brushes);
  MessageBoxWatcher watcher;
  RedrawWindow(window.handle(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const HWND main = window.handle();
  SendMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(main)) << "the window closes";
  ASSERT_TRUE(watcher.seen()) << "the failure was lost with the window";
  EXPECT_NE(watcher.text().find(L"Could not create a brush of the colour "), std::wstring::npos)
      << Narrow(watcher.text());
  MSG quit{};
  PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);  // the closed window ends no test
}

}  // namespace
}  // namespace kestrune::win32::testing
