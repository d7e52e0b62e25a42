// Text as it crosses between the page's script and the compiled code: UTF-16
// units in the module's memory, passed as a pointer and a length, with
// results written into a buffer the script provides.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrune::web {

// The `length` units at `units`; none when `units` is null.
std::u16string_view TextAt(const char16_t* units, std::size_t length);

// Writes `text` to `out`, which holds `capacity` units, as much as fits;
// returns the length of the whole text, so that a caller whose buffer was
// too small can ask again with a larger one.
std::size_t WriteText(std::u16string_view text, char16_t* out, std::size_t capacity);

}  // namespace kestrune::web
