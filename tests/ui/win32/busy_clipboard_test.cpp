// Copy Name and paste while another program holds the clipboard open: the
// user is told, once, the name stays, and once the clipboard is free again
// both work.
#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

// Counts, on a thread of its own, the program's message boxes, and the
// most open at once; each is answered `answer_after` milliseconds after it
// appeared.
class ReportBoxes {
 public:
  explicit ReportBoxes(DWORD answer_after)
      : thread_([this, answer_after] {
          std::set<HWND> answered;
          while (!stop_) {
            std::vector<HWND> open;
            EnumWindows(&CollectBox, reinterpret_cast<LPARAM>(&open));
            most_open_ = std::max(most_open_.load(), static_cast<int>(open.size()));
            for (const HWND box : open)
              if (appeared_.insert({box, GetTickCount()}).second) ++seen_;
            for (const auto& [box, when] : appeared_)
              if (GetTickCount() - when >= answer_after && answered.insert(box).second)
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            Sleep(20);
          }
        }) {}
  ReportBoxes(const ReportBoxes&) = delete;
  ReportBoxes& operator=(const ReportBoxes&) = delete;
  ~ReportBoxes() {
    stop_ = true;
    thread_.join();
  }
  int seen() const { return seen_; }
  int most_open() const { return most_open_; }

 private:
  static BOOL CALLBACK CollectBox(HWND window, LPARAM open) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && ClassOf(window) == L"#32770" &&
        TextOf(window) == L"Kestrune [~] Color Name Maker")
      reinterpret_cast<std::vector<HWND>*>(open)->push_back(window);
    return TRUE;
  }

  std::atomic<bool> stop_{false};
  std::atomic<int> seen_{0};
  std::atomic<int> most_open_{0};
  std::map<HWND, DWORD> appeared_;
  std::thread thread_;
};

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

}  // namespace
}  // namespace kestrune::win32::testing
