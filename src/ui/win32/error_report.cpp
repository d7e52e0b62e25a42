#include "error_report.h"

#include "error_text.h"
#include "form_description.h"
#include "win32_error.h"

namespace kestrune::win32 {

void ReportError(HWND owner, const std::exception& error, std::string_view afterwards) {
  ShowError(owner, ui::ErrorText(error, afterwards));
}

void ShowError(HWND owner, std::string_view text) {
  MessageBoxW(owner, Widen(text).c_str(), ToWide(ui::MainForm().title).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace kestrune::win32
