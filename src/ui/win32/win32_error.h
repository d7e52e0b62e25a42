// Turning a Windows error into the program's PlatformError, and text between
// the program's UTF-8 messages and Windows' UTF-16.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace kestrune::win32 {

// The system's own description of an error number, without the trailing
// line end.
std::string SystemMessage(DWORD code);

// Throws PlatformError naming `step`, with GetLastError() and its message.
[[noreturn]] void ThrowLastError(std::string step);

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// Windows' wide strings and the core's UTF-16 strings hold the same units.
std::wstring ToWide(std::u16string_view text);
std::u16string FromWide(std::wstring_view text);

}  // namespace kestrune::win32
