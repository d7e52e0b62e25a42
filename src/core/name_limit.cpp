#include "name_limit.h"

namespace kestrune {
namespace {

constexpr bool IsHighSurrogate(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::u16string_view ClipName(std::u16string_view name) {
  if (name.size() <= kNameMaxUnits) return name;
  std::size_t keep = kNameMaxUnits;
  if (IsHighSurrogate(name[keep - 1]) && IsLowSurrogate(name[keep])) --keep;
  return name.substr(0, keep);
}

}  // namespace kestrune
