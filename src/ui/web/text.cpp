/*
 * Views the script's units in place and copies results out, keeping nothing itself.
 */
#include "ui/web/text.h"

#include <algorithm>

namespace kestrune::web {

std::u16string_view TextAt(const char16_t* units, std::size_t length) {
  return units == nullptr ? std::u16string_view() : std::u16string_view(units, length);
}

std::size_t WriteText(std::u16string_view text, char16_t* out, std::size_t capacity) {
  // A null `out` only measures; no terminator is added.
  if (out != nullptr) std::copy_n(text.begin(), std::min(text.size(), capacity), out);
  return text.size();
}

}  // namespace kestrune::web
