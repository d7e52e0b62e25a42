// The longest name Kestrune accepts, and the one place that clips to it.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrune {

// In UTF-16 units; also the typing limit of every shell's name box.
inline constexpr std::size_t kNameMaxUnits = 15;

// The two halves of a surrogate pair: a character outside the Basic
// Multilingual Plane, high half first.
constexpr bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The first kNameMaxUnits units of `name`; a surrogate pair that would stand
// across the limit is dropped whole instead of being cut in half.
std::u16string_view ClipName(std::u16string_view name);

}  // namespace kestrune
