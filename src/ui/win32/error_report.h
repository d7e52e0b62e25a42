// Telling the user that an operation failed, in a message box over the
// window, after which the program goes on.
#pragma once

#include <windows.h>

#include <exception>
#include <string_view>

namespace kestrune::win32 {

// `afterwards` tells the user what state the program is left in.
void ReportError(HWND owner, const std::exception& error, std::string_view afterwards);
// Shows a failure's text (UTF-8) in an error box over `owner`.
void ShowError(HWND owner, std::string_view text);

}  // namespace kestrune::win32
