#include "ui/win32/error_report.h"

#include <optional>
#include <string>
#include <utility>

#include "ui/error_text.h"
#include "ui/form_description.h"
#include "ui/win32/text.h"

namespace kestrune::win32 {

void ReportError(HWND owner, const std::exception& error, std::string_view afterwards) {
  ShowError(owner, ui::ErrorText(error, afterwards));
}

namespace {

// Keys pressed while the program was busy, before the box appears, are no
// answer to it: the box would take them and close before it was seen. They
// are dropped; true when one of them asked to close the window (Alt+F4).
bool DropKeysPressedMeanwhile() {
  bool close_asked = false;
  MSG key{};
  while (PeekMessageW(&key, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
    if (key.message == WM_SYSKEYDOWN && key.wParam == VK_F4) close_asked = true;
  return close_asked;
}

// The report open over a window, kept in the window's bytes for it while
// its box is shown. The box's own message loop goes on handling the
// window's messages (another program may post a paste after paste on a
// busy clipboard): a failure met meanwhile waits to be told after the box,
// once, instead of in a box inside the box.
struct OpenReport {
  std::string shown;
  std::optional<std::string> next;
};

OpenReport* OpenReportOver(HWND owner) {
  return owner != nullptr ? reinterpret_cast<OpenReport*>(GetWindowLongPtrW(owner, kOpenReportSlot))
                          : nullptr;
}

class OpenReportMark {
 public:
  OpenReportMark(HWND owner, OpenReport* report) : owner_(owner) {
    if (owner_ != nullptr) SetWindowLongPtrW(owner_, kOpenReportSlot, reinterpret_cast<LONG_PTR>(report));
  }
  OpenReportMark(const OpenReportMark&) = delete;
  OpenReportMark& operator=(const OpenReportMark&) = delete;
  ~OpenReportMark() {
    if (owner_ != nullptr) SetWindowLongPtrW(owner_, kOpenReportSlot, 0);
  }

 private:
  HWND owner_;
};

// Keeps `text` to tell after the open report, unless it says the same or
// another already waits; true when a report is open over `owner`.
bool WaitForOpenReport(HWND owner, std::string_view text) {
  OpenReport* const open = OpenReportOver(owner);
  if (open == nullptr) return false;
  if (text != open->shown && !open->next) open->next.emplace(text);
  return true;
}

}  // namespace

void ShowError(HWND owner, std::string_view text) {
  if (WaitForOpenReport(owner, text)) return;
  const bool close_asked = DropKeysPressedMeanwhile();
  OpenReport report{std::string(text), std::nullopt};
  {
    const OpenReportMark mark(owner, &report);
    for (;;) {
      MessageBoxW(owner, Widen(report.shown).c_str(), ToWide(ui::MainForm().title).c_str(),
                  MB_OK | MB_ICONERROR);
      if (!report.next) break;
      report.shown = std::move(*report.next);
      report.next.reset();
    }
  }
  // The close the user asked for comes once the failure has been seen.
  if (close_asked && owner != nullptr) PostMessageW(owner, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void LaterReport::Keep(HWND window, std::string text, bool drawing) noexcept {
  if (drawing && drawing_failure_told_) return;
  if (text_) return;  // the first failure is the one to tell
  try {
    text_ = std::move(text);
  } catch (...) {
    return;
  }
  if (drawing) drawing_failure_told_ = true;
  PostMessageW(window, kShowMessage, 0, 0);
}

void LaterReport::Show(HWND owner) {
  if (!text_) return;
  const std::string text = std::move(*text_);
  text_.reset();
  ShowError(owner, text);
}

}  // namespace kestrune::win32
