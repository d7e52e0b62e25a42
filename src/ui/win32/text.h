// Text between the program's UTF-8 messages, the core's UTF-16 strings and
// Windows' wide strings.
#pragma once

#include <string>
#include <string_view>

namespace kestrune::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// Windows' wide strings and the core's UTF-16 strings hold the same units.
std::wstring ToWide(std::u16string_view text);
// The same text where Windows reads it, for as long as `text` stands: no
// copy.
inline const wchar_t* WideChars(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

}  // namespace kestrune::win32
