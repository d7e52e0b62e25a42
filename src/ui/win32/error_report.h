// Telling the user that an operation failed, in a message box over the
// window, after which the program goes on.
#pragma once

#include <windows.h>

#include <exception>
#include <string_view>

namespace kestrune::win32 {

// `afterwards` tells the user what state the program is left in.
void ReportError(HWND owner, const std::exception& error, std::string_view afterwards);

}  // namespace kestrune::win32
