#include "ui/spoken_text.h"

#include <initializer_list>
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

void Append(std::u16string& text, std::u16string_view piece) {
  text.append(piece.data(), piece.size());
}

// The pieces one after another, in one string: every text below is made
// here, so that the program holds one way of putting words together.
std::u16string Joined(std::initializer_list<std::u16string_view> pieces) {
  std::u16string text;
  for (const std::u16string_view piece : pieces) Append(text, piece);
  return text;
}

// A count in decimal digits, for as long as the object lives.
class Number {
 public:
  explicit Number(std::size_t value) {
    do {
      *--first_ = static_cast<char16_t>(u'0' + value % 10);
      value /= 10;
    } while (value != 0);
  }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;
  operator std::u16string_view() const { return {first_, static_cast<std::size_t>(std::end(digits_) - first_)}; }

 private:
  char16_t digits_[20];
  char16_t* first_ = std::end(digits_);
};

// `lead`, `label` and `follow`, then "N of 15 units used." for `name`.
std::u16string WithUnitsUsed(std::u16string_view lead, std::u16string_view label, std::u16string_view follow,
                             std::u16string_view name) {
  return Joined({lead, label, follow, Number(name.size()), u" of ", Number(kNameMaxUnits), u" units used."});
}

}  // namespace

std::u16string SpokenName(std::u16string_view name) {
  std::u16string spoken;
  bool in_text = false;  // the last part is text, which the next unit may go on
  for (const char16_t& unit : name) {
    const ColorEntry* entry = EntryOfCode(unit);
    if (entry != nullptr || !in_text) {
      if (!spoken.empty()) Append(spoken, u", then ");
      in_text = entry == nullptr;
    }
    Append(spoken, entry != nullptr ? entry->label : std::u16string_view(&unit, 1));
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
  if (action == ClickAction::None) return {};
  if (action == ClickAction::CopyName) return Joined({u"Name copied."});
  const ColorEntry* entry = FindColorEntry(chooser);
  if (entry != nullptr && !entry->code.empty() && after != before)
    return WithUnitsUsed(u"Added ", entry->label, u": ", after);
  if (chooser.empty())
    return Joined({u"Nothing added: the ", Describe(ControlId::ColorChooser).accessible_name, u" box is empty."});
  if (entry == nullptr) return Joined({u"Nothing added: \"", chooser, u"\" is not one of the color labels."});
  if (entry->code.empty()) return Joined({u"Nothing added: ", entry->label, u" has no code."});
  return WithUnitsUsed(u"Nothing added: the name is full, ", {}, {}, after);
}

std::u16string NameFullStatus(std::u16string_view name) {
  return WithUnitsUsed(u"The name is full: ", {}, {}, name);
}

}  // namespace kestrune::ui
