#include "name_box.h"

#include <algorithm>

#include "name_entry.h"
#include "name_limit.h"
#include "text.h"

namespace kestrune::qt {

QValidator::State NameBoxValidator::validate(QString& input, int& position) const {
  const std::u16string text = ToU16String(input);
  const auto caret = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(input.size())));
  const std::u16string_view head = std::u16string_view(text).substr(0, caret);
  const std::u16string_view tail = std::u16string_view(text).substr(caret);
  const std::u16string_view kept_head = ui::HeadThatFits(head, tail);
  std::u16string mended(kept_head);
  mended += tail;
  // A text too long even after the caret (set from outside with the caret
  // at its start) is cut at its end, as the name is everywhere else.
  const std::u16string_view whole = ClipName(mended);
  if (whole.size() == text.size()) return Acceptable;
  input = ToQString(whole);
  position = static_cast<int>(std::min(kept_head.size(), whole.size()));
  return Acceptable;
}

}  // namespace kestrune::qt
