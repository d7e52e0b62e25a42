// Copy Name and paste while another program holds the clipboard open: the
// user is told, once, the name stays, and once the clipboard is free again
// both work.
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

// Another program posts pastes and clicks while it holds the clipboard: the
// first failure opens a report, whose own message loop meets the others.
TEST_F(MainWindowTest, FailuresWhileAReportIsOpenAreToldOnceNotInBoxesInsideIt) {
  const HWND box = Get(ui::ControlId::NameBox);
  SetWindowTextW(box, L"Bob");
  SendMessageW(box, EM_SETSEL, 3, 3);
  SetClipboardText(L"by");
  {
    const ClipboardHolder holder;
    ASSERT_TRUE(holder.holding()) << "the holder did not open the clipboard";
    // Answered once every posted message has failed behind it (each
    // retries for 400 ms).
    const ReportBoxes boxes(2500);
    for (int i = 0; i < 4; ++i) PostMessageW(box, WM_PASTE, 0, 0);
    PostMessageW(Get(ui::ControlId::CopyNameButton), BM_CLICK, 0, 0);
    Pump(3500);
    EXPECT_EQ(boxes.most_open(), 1) << "a box opened inside the box";
    EXPECT_EQ(boxes.seen(), 1) << "the same failure told again";
  }
  EXPECT_EQ(TextOf(box), L"Bob");
  PostMessageW(box, WM_PASTE, 0, 0);
  Pump(100);
  EXPECT_EQ(TextOf(box), L"Bobby") << "a paste works again once the clipboard is free";
}

// Another program posts 300 pastes while it holds the clipboard: one
// report, not one after another once it is answered.
TEST_F(MainWindowTest, ManyPastesPostedWhileTheClipboardIsHeldAreToldOnce) {
  const HWND box = Get(ui::ControlId::NameBox);
  SetWindowTextW(box, L"Bob");
  SendMessageW(box, EM_SETSEL, 3, 3);
  SetClipboardText(L"by");
  {
    const ClipboardHolder holder;
    ASSERT_TRUE(holder.holding()) << "the holder did not open the clipboard";
    const ReportBoxes boxes(300);
    for (int i = 0; i < 300; ++i) PostMessageW(box, WM_PASTE, 0, 0);
    Pump(2500);
    EXPECT_EQ(boxes.seen(), 1) << "the same failure told again after it was answered";
  }
  EXPECT_TRUE(IsWindow(window_->handle()));
  EXPECT_EQ(TextOf(box), L"Bob");
}

}  // namespace
}  // namespace kestrune::win32::testing
