#include "error_report.h"

#include <utility>

#include "error_text.h"
#include "form_description.h"
#include "text.h"

namespace kestrune::win32 {

void ReportError(HWND owner, const std::exception& error, std::string_view afterwards) {
  ShowError(owner, ui::ErrorText(error, afterwards));
}

void ShowError(HWND owner, std::string_view text) {
  MessageBoxW(owner, Widen(text).c_str(), ToWide(ui::MainForm().title).c_str(), MB_OK | MB_ICONERROR);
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
