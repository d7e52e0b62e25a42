/*
 * Cuts a name to the limit as a view into the caller's string, which must outlive it.
 */
#include "core/name_limit.h"

namespace kestrune {
std::u16string_view ClipName(std::u16string_view name) {
  if (name.size() <= kNameMaxUnits) return name;
  std::size_t keep = kNameMaxUnits;
  // name[keep] exists, as shorter names have returned; a pair at 14 and 15 leaves 14 units.
  if (IsHighSurrogate(name[keep - 1]) && IsLowSurrogate(name[keep])) --keep;
  return name.substr(0, keep);
}

}  // namespace kestrune
