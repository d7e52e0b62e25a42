#include "ui/name_entry.h"

#include <string>

#include "core/name_limit.h"

namespace kestrune::ui {
namespace {

// Space and the control characters, the colour codes among them.
constexpr bool IsSeparator(char16_t unit) {
  return unit <= u' ';
}

// Where a line ends: CR and LF, NUL (where a C string ends), and Unicode's
// own line ends, NEL and the line and paragraph separators, which editors
// and Unicode's line-break rules take as line ends too. VT and FF are
// colour codes here, not line ends.
constexpr bool EndsTheLine(char16_t unit) {
  return unit == u'\r' || unit == u'\n' || unit == u'\0' || unit == u'\u0085' || unit == u'\u2028' ||
         unit == u'\u2029';
}

}  // namespace

std::u16string TextFromOutside(std::u16string_view text) {
  std::u16string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (EndsTheLine(unit)) break;
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      kept += unit;  // a pair goes in whole
      ++i;
    } else if (unit == u'\t' || IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      continue;
    }
    kept += text[i];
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
