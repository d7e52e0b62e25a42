// Copy Name and paste while another program holds the clipboard open: the
// user is told, the name stays, and once the clipboard is free again both
// work.
#include <string>

#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

TEST_F(MainWindowTest, BusyClipboardIsReportedAndTheNameKept) {
  SetClipboardText(L"before");
  SetWindowTextW(Get(ui::ControlId::NameBox), L"Bob\u0002");
  {
    const ClipboardHolder holder;
    ASSERT_TRUE(holder.holding()) << "the holder did not open the clipboard";
    MessageBoxWatcher watcher;
    const DWORD start = GetTickCount();
    SendMessageW(Get(ui::ControlId::CopyNameButton), BM_CLICK, 0, 0);
    const DWORD waited = GetTickCount() - start;
    ASSERT_TRUE(watcher.seen()) << "no message box";
    EXPECT_NE(watcher.text().find(L"Could not open the clipboard"), std::wstring::npos) << watcher.text();
    EXPECT_GE(waited, 300u) << "opening is retried for a while";
  }
  EXPECT_TRUE(IsWindow(window_->handle()));
  EXPECT_EQ(TextOf(Get(ui::ControlId::NameBox)), L"Bob\u0002");

  EXPECT_EQ(ClipboardText(), L"before") << "the clipboard was never opened by the program";
  Click(ui::ControlId::CopyNameButton);
  EXPECT_EQ(ClipboardText(), L"Bob\u0002");
}

TEST_F(MainWindowTest, PasteFromABusyClipboardIsReportedAndTheNameKept) {
  const HWND box = Get(ui::ControlId::NameBox);
  SetWindowTextW(box, L"Bob");
  SetFocus(box);
  SendMessageW(box, EM_SETSEL, 3, 3);
  SetClipboardText(L"by");
  {
    const ClipboardHolder holder;
    ASSERT_TRUE(holder.holding()) << "the holder did not open the clipboard";
    MessageBoxWatcher watcher;
    PressWithControl('V');
    ASSERT_TRUE(watcher.seen()) << "no message box";
    EXPECT_NE(watcher.text().find(L"Could not open the clipboard"), std::wstring::npos) << watcher.text();
  }
  EXPECT_EQ(TextOf(box), L"Bob");

  SetFocus(box);
  PressWithControl('V');
  EXPECT_EQ(TextOf(box), L"Bobby");
}

}  // namespace
}  // namespace kestrune::win32::testing
