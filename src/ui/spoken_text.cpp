#include "ui/spoken_text.h"

#include <vector>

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

std::u16string Number(std::size_t value) {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value != 0);
  return digits;
}

std::u16string UnitsUsed(std::u16string_view name) {
  return Number(name.size()) + u" of " + Number(kNameMaxUnits) + u" units used.";
}

}  // namespace

std::u16string SpokenName(std::u16string_view name) {
  std::vector<std::u16string> parts;
  std::u16string text;
  for (const char16_t unit : name) {
    const ColorEntry* entry = EntryOfCode(unit);
    if (entry == nullptr) {
      text += unit;
      continue;
    }
    if (!text.empty()) parts.push_back(std::move(text));
    text.clear();
    parts.emplace_back(entry->label);
  }
  if (!text.empty()) parts.push_back(std::move(text));
  std::u16string spoken;
  for (const auto& part : parts) spoken += (spoken.empty() ? u"" : u", then ") + part;
  return spoken;
}

bool HoldsColorCode(std::u16string_view name) {
  for (const char16_t unit : name)
    if (EntryOfCode(unit) != nullptr) return true;
  return false;
}

std::u16string StatusAfterClick(ClickAction action, std::u16string_view chooser, std::u16string_view before,
                                std::u16string_view after) {
  switch (action) {
    case ClickAction::None: return u"";
    case ClickAction::CopyName: return u"Name copied.";
    case ClickAction::AddColorCode: break;
  }
  const ColorEntry* entry = FindColorEntry(chooser);
  const std::u16string_view chooser_name = Describe(ControlId::ColorChooser).accessible_name;
  if (chooser.empty()) return u"Nothing added: the " + std::u16string(chooser_name) + u" box is empty.";
  if (entry == nullptr)
    return u"Nothing added: \"" + std::u16string(chooser) + u"\" is not one of the color labels.";
  if (entry->code.empty()) return u"Nothing added: " + std::u16string(entry->label) + u" has no code.";
  if (after == before) return u"Nothing added: the name is full, " + UnitsUsed(after);
  return u"Added " + std::u16string(entry->label) + u": " + UnitsUsed(after);
}

std::u16string NameFullStatus(std::u16string_view name) {
  return u"The name is full: " + UnitsUsed(name);
}

}  // namespace kestrune::ui
