// Text between the program's UTF-8 messages, the core's UTF-16 strings and
// Windows' wide strings.
#pragma once

#include <string>
#include <string_view>

namespace kestrune::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A number in decimal digits for the program's messages, as std::to_string
// writes it, without the C++ runtime's table of digit pairs: `magnitude`,
// after a minus where `negative`. The one for an int is a step of each
// caller's, not a function of its own.
std::string Decimal(unsigned long magnitude, bool negative = false);
[[gnu::always_inline]] inline std::string Decimal(int value) {
  const auto magnitude = static_cast<unsigned long>(value);
  return value < 0 ? Decimal(0UL - magnitude, true) : Decimal(magnitude);
}

// Windows' wide strings and the core's UTF-16 strings hold the same units.
std::wstring ToWide(std::u16string_view text);
// The same text where Windows reads it, for as long as `text` stands: no
// copy.
inline const wchar_t* WideChars(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

}  // namespace kestrune::win32
