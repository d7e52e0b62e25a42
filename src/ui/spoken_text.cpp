#include "ui/spoken_text.h"

#include <iterator>

#include "core/color_table.h"
#include "core/name_limit.h"

namespace kestrune::ui {
namespace {

// The row whose code is `unit`, or nullptr.
const ColorEntry* EntryOfCode(char16_t unit) {
  for (const auto& row : ColorTable())
    if (row.code.size() == 1 && row.code.front() == unit) return &row;
  return nullptr;
}

void AppendNumber(std::u16string& text, std::size_t value) {
  char16_t digits[20];
  char16_t* first = std::end(digits);
  do {
    *--first = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  text.append(first, std::end(digits));
}

// `text`, then "N of 15 units used." for `name`.
std::u16string WithUnitsUsed(std::u16string text, std::u16string_view name) {
  AppendNumber(text, name.size());
  text += u" of ";
  AppendNumber(text, kNameMaxUnits);
  text += u" units used.";
  return text;
}

}  // namespace

std::u16string SpokenName(std::u16string_view name) {
  std::u16string spoken;
  bool in_text = false;  // the last part is text, which the next unit may go on
  for (const char16_t unit : name) {
    const ColorEntry* entry = EntryOfCode(unit);
    if (entry != nullptr || !in_text) {
      if (!spoken.empty()) spoken += u", then ";
      in_text = entry == nullptr;
    }
    if (entry != nullptr)
      spoken += entry->label;
    else
      spoken += unit;
  }
  return spoken;
}

bool HoldsColorCode(std::u16string_view name) {
  for (const char16_t unit : name)
    if (EntryOfCode(unit) != nullptr) return true;
  return false;
}

std::u16string StatusAfterClick(ClickAction action, std::u16string_view chooser, std::u16string_view before,
                                std::u16string_view after) {
  if (action == ClickAction::None) return u"";
  if (action == ClickAction::CopyName) return u"Name copied.";
  const ColorEntry* entry = FindColorEntry(chooser);
  std::u16string text;
  if (entry != nullptr && !entry->code.empty() && after != before) {
    text = u"Added ";
    text += entry->label;
    text += u": ";
    return WithUnitsUsed(std::move(text), after);
  }
  text = u"Nothing added: ";
  if (chooser.empty()) {
    text += u"the ";
    text += Describe(ControlId::ColorChooser).accessible_name;
    text += u" box is empty.";
  } else if (entry == nullptr) {
    text += u'"';
    text += chooser;
    text += u"\" is not one of the color labels.";
  } else if (entry->code.empty()) {
    text += entry->label;
    text += u" has no code.";
  } else {
    return WithUnitsUsed(text + u"the name is full, ", after);
  }
  return text;
}

std::u16string NameFullStatus(std::u16string_view name) {
  return WithUnitsUsed(u"The name is full: ", name);
}

}  // namespace kestrune::ui
