#include "name_entry.h"

#include <algorithm>
#include <string>

#include "name_limit.h"

namespace kestrune::ui {
namespace {

// Space and the control characters, the colour codes among them.
constexpr bool IsSeparator(char16_t unit) {
  return unit <= u' ';
}

}  // namespace

std::u16string TextFromOutside(std::u16string_view text) {
  constexpr std::u16string_view kLineEnds{u"\r\n\0", 3};
  text = text.substr(0, std::min(text.find_first_of(kLineEnds), text.size()));
  std::u16string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit == u'\t' || IsLowSurrogate(unit)) continue;
    if (IsHighSurrogate(unit)) {
      if (i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
        kept += unit;
        kept += text[++i];
      }
      continue;
    }
    kept += unit;
  }
  return kept;
}

std::u16string_view HeadThatFits(std::u16string_view head, std::u16string_view tail) {
  // With the tail in front, the limit that ClipName applies falls inside the
  // head, where its rule for a pair standing across the limit is wanted.
  std::u16string tail_first(tail);
  tail_first += head;
  const std::size_t kept = ClipName(tail_first).size();
  return head.substr(0, kept > tail.size() ? kept - tail.size() : 0);
}

std::size_t WordStartBefore(std::u16string_view text, std::size_t caret) {
  std::size_t start = caret < text.size() ? caret : text.size();
  while (start > 0 && IsSeparator(text[start - 1])) --start;
  while (start > 0 && !IsSeparator(text[start - 1])) --start;
  return start;
}

}  // namespace kestrune::ui
