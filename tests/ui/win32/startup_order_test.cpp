// The window's start does each piece of work once: every control is made at
// its place and size, gets its font once and before its content, and is not
// moved, resized, re-fonted or given its text again; showing the window
// paints each window once. Read from the messages the windows receive.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "ui/win32/main_window.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;
using ui::ControlKind;

// Records what the thread's windows are sent (WH_CALLWNDPROC) and what they
// take from the queue (WH_GETMESSAGE) while it lives, in order.
class MessageLog {
 public:
  struct Entry {
    HWND window;
    UINT message;
    WPARAM wparam;
    UINT position_flags;  // of WM_WINDOWPOSCHANGED
  };

  MessageLog() {
    // A hook procedure gets no pointer of its own: the log is found through
    // the one on this thread.
    active_ = this;
    sent_ = SetWindowsHookExW(WH_CALLWNDPROC, &OnSent, nullptr, GetCurrentThreadId());
    taken_ = SetWindowsHookExW(WH_GETMESSAGE, &OnTaken, nullptr, GetCurrentThreadId());
  }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;
  ~MessageLog() { Stop(); }

  bool hooked() const { return sent_ != nullptr && taken_ != nullptr; }
  void Stop() {
    if (sent_) UnhookWindowsHookEx(sent_);
    if (taken_) UnhookWindowsHookEx(taken_);
    sent_ = taken_ = nullptr;
    active_ = nullptr;
  }

  // The entries for `window`, in the order they came.
  std::vector<Entry> Of(HWND window) const {
    std::vector<Entry> found;
    std::ranges::copy_if(entries_, std::back_inserter(found),
                         [&](const Entry& e) { return e.window == window; });
    return found;
  }

 private:
  static void Add(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (active_ == nullptr) return;
    const UINT flags = message == WM_WINDOWPOSCHANGED ? reinterpret_cast<const WINDOWPOS*>(lparam)->flags : 0;
    active_->entries_.push_back({window, message, wparam, flags});
  }
  static LRESULT CALLBACK OnSent(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HC_ACTION) {
      const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lparam);
      Add(sent->hwnd, sent->message, sent->wParam, sent->lParam);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }
  static LRESULT CALLBACK OnTaken(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HC_ACTION && wparam == PM_REMOVE) {
      const auto* taken = reinterpret_cast<const MSG*>(lparam);
      Add(taken->hwnd, taken->message, taken->wParam, taken->lParam);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  static thread_local MessageLog* active_;
  HHOOK sent_ = nullptr;
  HHOOK taken_ = nullptr;
  std::vector<Entry> entries_;
};

thread_local MessageLog* MessageLog::active_ = nullptr;

int CountOf(const std::vector<MessageLog::Entry>& entries, UINT message) {
  return static_cast<int>(
      std::ranges::count_if(entries, [&](const auto& e) { return e.message == message; }));
}

// Changes of place or size; a window being shown or hidden is neither.
int MovesIn(const std::vector<MessageLog::Entry>& entries) {
  return static_cast<int>(std::ranges::count_if(entries, [](const auto& e) {
    return e.message == WM_WINDOWPOSCHANGED &&
           (e.position_flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE);
  }));
}

// Where in the entries a message first comes; the count when it never does.
std::ptrdiff_t FirstOf(const std::vector<MessageLog::Entry>& entries, UINT message) {
  return std::ranges::find_if(entries, [&](const auto& e) { return e.message == message; }) - entries.begin();
}

std::string Summary(const std::vector<MessageLog::Entry>& entries) {
  return "fonts " + std::to_string(CountOf(entries, WM_SETFONT)) + ", moves " +
         std::to_string(MovesIn(entries)) + ", texts " + std::to_string(CountOf(entries, WM_SETTEXT)) +
         ", paints " + std::to_string(CountOf(entries, WM_PAINT));
}

class StartupOrderTest : public ::testing::Test {
 protected:
  HWND Get(ControlId id) const { return window_->Control(id); }
  std::unique_ptr<MainWindow> window_;
};

TEST_F(StartupOrderTest, EachControlIsMadeInPlaceAndGetsItsFontOnceBeforeItsContent) {
  MessageLog log;
  ASSERT_TRUE(log.hooked());
  window_ = std::make_unique<MainWindow>(GetModuleHandleW(nullptr));
  log.Stop();

  // Made at its size for the screen's resolution: never moved or resized;
  // its class's icons are the ones for that resolution, set when it was made.
  EXPECT_EQ(MovesIn(log.Of(window_->handle())), 0) << Summary(log.Of(window_->handle()));
  EXPECT_EQ(CountOf(log.Of(window_->handle()), WM_SETICON), 0);
  for (const auto& c : ui::MainForm().controls) {
    SCOPED_TRACE(c.name);
    const auto entries = log.Of(Get(c.id));
    std::cout << c.name << ": " << Summary(entries) << "\n";
    EXPECT_EQ(CountOf(entries, WM_SETFONT), 1);
    const std::ptrdiff_t font = FirstOf(entries, WM_SETFONT);
    if (c.kind == ControlKind::ComboBox) {
      // The closed box's height comes from its field: the box resizes itself
      // when it is made, for its font and for each request for its field's
      // height, and when given its height with the list open (then back to
      // its own height). One measured request fits the field where the
      // system gives the height asked for, a second where it adds to it
      // (Wine: 2 pixels).
      EXPECT_LE(CountOf(entries, CB_SETITEMHEIGHT), 2);
      EXPECT_LE(MovesIn(entries), 4 + CountOf(entries, CB_SETITEMHEIGHT));
      EXPECT_LT(font, FirstOf(entries, CB_SETITEMHEIGHT));
      EXPECT_LT(font, FirstOf(entries, CB_ADDSTRING));
      EXPECT_EQ(CountOf(entries, CB_SETCURSEL), 1);
      EXPECT_EQ(CountOf(entries, CB_ADDSTRING), 30);
    } else {
      EXPECT_EQ(MovesIn(entries), 0);
    }
    // A text set after the window was made, as the read-me text is, comes
    // once and after the font, so that it is laid out once.
    EXPECT_LE(CountOf(entries, WM_SETTEXT), 1);
    if (c.content == ui::Content::ReadMeText) {
      EXPECT_EQ(CountOf(entries, WM_SETTEXT), 1);
    }
    if (CountOf(entries, WM_SETTEXT) != 0) {
      EXPECT_LT(font, FirstOf(entries, WM_SETTEXT));
    }
    EXPECT_EQ(CountOf(entries, STM_SETIMAGE), c.content == ui::Content::ColorLegend ? 1 : 0);
  }
}

TEST_F(StartupOrderTest, ShowingPaintsEachWindowOnce) {
  window_ = std::make_unique<MainWindow>(GetModuleHandleW(nullptr));
  MessageLog log;
  ASSERT_TRUE(log.hooked());
  window_->Show(SW_SHOWNORMAL);
  // Everything the start left in the queue, until the queue is empty.
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (window_->PreTranslateMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  log.Stop();

  EXPECT_EQ(MovesIn(log.Of(window_->handle())), 0);
  EXPECT_EQ(CountOf(log.Of(window_->handle()), WM_PAINT), 1);
  for (const auto& c : ui::MainForm().controls) {
    SCOPED_TRACE(c.name);
    const auto entries = log.Of(Get(c.id));
    std::cout << c.name << ": " << Summary(entries) << "\n";
    EXPECT_EQ(CountOf(entries, WM_PAINT), 1);
    EXPECT_EQ(CountOf(entries, WM_SETFONT), 0);
    EXPECT_EQ(MovesIn(entries), 0);
  }
}

}  // namespace
}  // namespace kestrune::win32::testing
