// Writing HTML: text from the description made UTF-8 and escaped.
#pragma once

#include <string>
#include <string_view>

namespace kestrune::web {

std::string Utf8(std::u16string_view text);

// Text for an element's content or an attribute's value in double quotes.
std::string Escaped(std::string_view utf8);
std::string Escaped(std::u16string_view text);

}  // namespace kestrune::web
