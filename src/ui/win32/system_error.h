// Windows' errors: the system's own words for an error number (the one
// place that asks FormatMessage), and the program's PlatformError made of
// the last one.
#pragma once

#include <windows.h>

#include <string>

namespace kestrune::win32 {

// The system's description of an error number or a COM result, without the
// trailing line end; empty when the system has none.
std::string SystemWords(DWORD code);

// The system's description of an error number, with the number.
std::string SystemMessage(DWORD code);

// Throws PlatformError naming `step`, with GetLastError() and its message.
[[noreturn]] void ThrowLastError(std::string step);

}  // namespace kestrune::win32
