// The real main window, opened and shown, with what the tests need to drive
// it as a user would: pump its messages, press keys, click, and read the
// clipboard.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/image.h"
#include "ui/win32/main_window.h"

namespace kestrune::win32::testing {

// Runs the window's message loop for a while.
void Pump(MainWindow& window, DWORD milliseconds = 100);

// Presses and lets go `key` through the system's input queue, as from a
// keyboard, with `modifier` (VK_SHIFT, VK_CONTROL, VK_MENU) held if any.
// Safe from any thread: it waits for nothing.
void SendKey(WORD key, WORD modifier = 0);

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
// A window's rectangle in the main window's client coordinates.
RECT ClientRectOf(HWND main, HWND control);
// What a rectangle of a device context shows, top row first.
Image CaptureDc(HDC dc, const RECT& r);
// The screen's pixels inside a rectangle of the screen, or a window, top
// row first.
Image CaptureScreen(const RECT& on_screen);
Image CaptureScreen(HWND window);

// The screen's resolution in dots per inch, as the system tells it to a
// program aware of resolutions. Wine shows one screen, at the system's.
int ScreenDpi();

// What the name box may hold at any time: at most 15 units, no line end
// (CR, LF, NUL, NEL, LINE or PARAGRAPH SEPARATOR), no TAB, and every
// surrogate half in a pair.
::testing::AssertionResult IsSoundName(const std::wstring& text);

std::optional<std::wstring> ClipboardText();
void SetClipboardText(const std::wstring& text);

// Another program holding the clipboard open (clipboard_holder.exe beside
// the tests) from when it is made until it goes.
class ClipboardHolder {
 public:
  ClipboardHolder();
  ClipboardHolder(const ClipboardHolder&) = delete;
  ClipboardHolder& operator=(const ClipboardHolder&) = delete;
  ~ClipboardHolder();
  // True once the holder has the clipboard open.
  bool holding() const { return holding_; }

 private:
  HANDLE ready_ = nullptr;
  HANDLE release_ = nullptr;
  PROCESS_INFORMATION process_{};
  bool holding_ = false;
};

// The process's committed private memory in bytes, as Windows counts it.
std::size_t PrivateBytes();
// Under Wine, the data memory of the Linux process it runs in (VmData),
// which also holds what the host's libraries allocate; nothing on Windows.
std::optional<std::size_t> HostDataBytes();

// Waits on a thread of its own for the program's message box, keeps its
// text, and presses OK, `answer_after` milliseconds after it appeared.
class MessageBoxWatcher {
 public:
  explicit MessageBoxWatcher(DWORD answer_after = 0);
  MessageBoxWatcher(const MessageBoxWatcher&) = delete;
  MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;
  ~MessageBoxWatcher();
  bool seen() const { return seen_; }
  const std::wstring& text() const { return text_; }
  // Whether the box was still open when it was answered: no key pressed
  // before it appeared closed it unseen.
  bool open_until_answered() const { return open_until_answered_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> seen_{false};
  std::atomic<bool> open_until_answered_{false};
  std::wstring text_;
  std::thread thread_;
};

// Counts, on a thread of its own, the program's message boxes, and the
// most open at once, and keeps the text of the first; each is answered
// `answer_after` milliseconds after it appeared.
class ReportBoxes {
 public:
  explicit ReportBoxes(DWORD answer_after);
  ReportBoxes(const ReportBoxes&) = delete;
  ReportBoxes& operator=(const ReportBoxes&) = delete;
  ~ReportBoxes();
  int seen() const { return seen_; }
  int most_open() const { return most_open_; }
  // The text of the first box, once one was seen.
  std::wstring first_text() const { return seen_ > 0 ? first_text_ : L""; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> seen_{0};
  std::atomic<int> most_open_{0};
  std::map<HWND, DWORD> appeared_;
  std::wstring first_text_;  // written before seen_ first grows
  std::thread thread_;
};

// GDI as the program meets it when it runs out: the objects asked for are
// not made, and no error number says why.
class RunningOutGdi final : public GdiObjects {
 public:
  enum class Kind { None, Fonts, Bitmaps, Brushes };
  void Fail(Kind kind) { failing_ = kind; }

  HFONT MakeFont(const LOGFONTW& description) const override {
    return failing_ == Kind::Fonts ? nullptr : SystemGdi().MakeFont(description);
  }
  HBRUSH MakeBrush(COLORREF color) const override {
    return failing_ == Kind::Brushes ? nullptr : SystemGdi().MakeBrush(color);
  }
  HBITMAP MakeBitmap(const BITMAPINFO& info, void** bits) const override {
    return failing_ == Kind::Bitmaps ? nullptr : SystemGdi().MakeBitmap(info, bits);
  }

 private:
  Kind failing_ = Kind::None;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { window_.reset(); }
  // Opens the window drawn with `gdi`'s objects, shown and active.
  void Open(const GdiObjects& gdi);

  HWND Get(ui::ControlId id) const { return window_->Control(id); }
  void Pump(DWORD milliseconds = 100) { testing::Pump(*window_, milliseconds); }
  // Keys and clicks through the system's input queue, as from a keyboard.
  void PressKey(WORD key, bool shift = false);
  void PressWithControl(WORD key);
  void Click(ui::ControlId id);
  void TypeText(const std::wstring& text);

  std::unique_ptr<MainWindow> window_;
};

}  // namespace kestrune::win32::testing
