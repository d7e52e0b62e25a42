// For timing a program's start from outside: the moment its window stood on
// the screen, and the moment it had painted everything and nothing was left
// to do. The program's benchmark build and the bare windows it is measured
// against use it alike; the shipped program has none of it.
#pragma once

#include <windows.h>

#include <cstdint>

namespace kestrune::bench {

class FirstPaintProbe {
 public:
  // Watches `window`, a top-level window not shown yet, for being shown.
  explicit FirstPaintProbe(HWND window);
  FirstPaintProbe(const FirstPaintProbe&) = delete;
  FirstPaintProbe& operator=(const FirstPaintProbe&) = delete;
  // Leaves the window as it found it.
  ~FirstPaintProbe();

  // Dispatches the thread's messages, each offered to `filter` first (true:
  // it handled the message), until none is left: every window is painted
  // and, under Wine, copied to the X screen (Wine does that whenever the
  // queue runs dry). Call once the window is shown.
  template <typename Filter>
  void DispatchUntilPainted(Filter filter) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) break;
      if (filter(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    painted_ = Now();
  }

  // Writes "shown <ns>", "painted <ns>" and "peak <bytes>" on standard
  // output (the two moments on the system clock, in nanoseconds since 1970,
  // and the process's peak working set) and ends the process at once,
  // leaving its windows to the system: under Wine on a display without a
  // window manager, destroying a shown window waits two seconds for one.
  [[noreturn]] void ReportAndExit() const;

 private:
  static LRESULT CALLBACK WatchProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static std::int64_t Now();

  HWND window_;
  WNDPROC original_;
  std::int64_t shown_ = 0;
  std::int64_t painted_ = 0;
};

}  // namespace kestrune::bench
