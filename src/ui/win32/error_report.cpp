#include "error_report.h"

#include <utility>

#include "error_text.h"
#include "form_description.h"
#include "text.h"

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

}  // namespace

void ShowError(HWND owner, std::string_view text) {
  const bool close_asked = DropKeysPressedMeanwhile();
  MessageBoxW(owner, Widen(text).c_str(), ToWide(ui::MainForm().title).c_str(), MB_OK | MB_ICONERROR);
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
