#include "ui/name_entry.h"

#include <algorithm>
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

// What one line of a configuration file cannot carry, or is no character
// of a name: TAB, DEL (what Windows' edit control types for Ctrl+Backspace),
// the byte order mark U+FEFF (which the X clipboard drops from the start of
// a text, so that the box and its copy would differ) and a lone half of a
// pair.
constexpr bool NeverGoesIn(char16_t unit) {
  return unit == u'\t' || unit == u'\u007F' || unit == u'\uFEFF' || IsHighSurrogate(unit) ||
         IsLowSurrogate(unit);
}

// What of `incoming` goes in where `room` units are free.
std::u16string KeptOf(std::u16string_view incoming, std::size_t room) {
  std::u16string kept;
  for (std::size_t i = 0; i < incoming.size(); ++i) {
    const char16_t unit = incoming[i];
    if (EndsTheLine(unit)) break;
    const bool pair = IsHighSurrogate(unit) && i + 1 < incoming.size() && IsLowSurrogate(incoming[i + 1]);
    if (!pair && NeverGoesIn(unit)) continue;
    const std::size_t units = pair ? 2 : 1;
    if (kept.size() + units > room) break;
    kept.append(incoming.substr(i, units));
    i += units - 1;
  }
  return kept;
}

}  // namespace

bool InsidePair(std::u16string_view text, std::size_t at) {
  return at > 0 && at < text.size() && IsHighSurrogate(text[at - 1]) && IsLowSurrogate(text[at]);
}

std::optional<NameInsertion> InsertIntoName(std::u16string_view name, std::size_t anchor, std::size_t caret,
                                            std::u16string_view incoming) {
  std::size_t start = std::min({anchor, caret, name.size()});
  std::size_t end = std::min(std::max(anchor, caret), name.size());
  const bool caret_alone = start == end;
  if (InsidePair(name, end)) ++end;
  if (InsidePair(name, start)) start = caret_alone ? end : start - 1;
  const std::size_t staying = name.size() - (end - start);
  std::u16string kept = KeptOf(incoming, staying < kNameMaxUnits ? kNameMaxUnits - staying : 0);
  if (kept.empty() && (!incoming.empty() || start == end)) return std::nullopt;
  NameInsertion insertion{start, end, std::move(kept), std::u16string(name.substr(0, start)), 0};
  insertion.name += insertion.text;
  insertion.caret = insertion.name.size();
  insertion.name += name.substr(end);
  return insertion;
}

std::u16string NameSetFromOutside(std::u16string_view incoming) {
  auto insertion = InsertIntoName({}, 0, 0, incoming);
  return insertion ? std::move(insertion->name) : std::u16string();
}

std::size_t WordStartBefore(std::u16string_view text, std::size_t caret) {
  std::size_t start = caret < text.size() ? caret : text.size();
  while (start > 0 && IsSeparator(text[start - 1])) --start;
  while (start > 0 && !IsSeparator(text[start - 1])) --start;
  return start;
}

}  // namespace kestrune::ui
