#include "error_report.h"

#include <string>

#include "form_description.h"
#include "platform_error.h"
#include "win32_error.h"

namespace kestrune::win32 {

void ReportError(HWND owner, const std::exception& error, std::string_view afterwards) {
  std::string text;
  if (const auto* platform = dynamic_cast<const PlatformError*>(&error)) {
    text = platform->step() + ".\n\n" + platform->system_message();
  } else {
    text = std::string("Something went wrong: ") + error.what();
  }
  text.append("\n\n").append(afterwards);
  MessageBoxW(owner, Widen(text).c_str(), ToWide(ui::MainForm().title).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace kestrune::win32
