#include "first_paint_probe.h"

#include <psapi.h>

namespace kestrune::bench {
namespace {

// The window property that leads the watching procedure to its probe.
constexpr wchar_t kProbeProperty[] = L"KestruneFirstPaintProbe";

// Appends "<name> <value>\n" at `end`; returns the new end. Written out by
// hand: printf, or std::string, would bring parts of the C and C++ runtimes
// that make the floors' files many times larger.
char* AppendLine(char* end, const char* name, std::uint64_t value) {
  while (*name != '\0') *end++ = *name++;
  *end++ = ' ';
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *end++ = digits[--count];
  *end++ = '\n';
  return end;
}

}  // namespace

FirstPaintProbe::FirstPaintProbe(HWND window)
    : window_(window), original_(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC))) {
  SetPropW(window_, kProbeProperty, this);
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchProc));
}

FirstPaintProbe::~FirstPaintProbe() {
  if (!IsWindow(window_)) return;
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
  RemovePropW(window_, kProbeProperty);
}

// The window is on the screen once it has handled WM_WINDOWPOSCHANGED for
// being shown: by then Windows, or Wine on X, has mapped it.
LRESULT CALLBACK FirstPaintProbe::WatchProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* probe = static_cast<FirstPaintProbe*>(GetPropW(window, kProbeProperty));
  const LRESULT result = CallWindowProcW(probe->original_, window, message, wparam, lparam);
  if (message == WM_WINDOWPOSCHANGED && probe->shown_ == 0 &&
      (reinterpret_cast<const WINDOWPOS*>(lparam)->flags & SWP_SHOWWINDOW) != 0) {
    probe->shown_ = Now();
  }
  return result;
}

std::int64_t FirstPaintProbe::Now() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  const auto ticks =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime);
  constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;
  return (ticks - kTicksFrom1601To1970) * 100;
}

void FirstPaintProbe::ReportAndExit() const {
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  char text[3 * 32];
  char* end = AppendLine(text, "shown", static_cast<std::uint64_t>(shown_));
  end = AppendLine(end, "painted", static_cast<std::uint64_t>(painted_));
  end = AppendLine(end, "peak", memory.PeakWorkingSetSize);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(end - text), &written, nullptr);
  ExitProcess(0);
}

}  // namespace kestrune::bench
