// The longest name Kestrune accepts, and the one place that clips to it.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrune {

// In UTF-16 units; also the typing limit of every shell's name box.
inline constexpr std::size_t kNameMaxUnits = 15;

// The first kNameMaxUnits units of `name`; a surrogate pair that would stand
// across the limit is dropped whole instead of being cut in half.
std::u16string_view ClipName(std::u16string_view name);

}  // namespace kestrune
