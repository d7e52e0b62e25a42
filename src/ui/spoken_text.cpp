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

void Append(std::u16string& text, std::u16string_view piece) {
  text.append(piece.data(), piece.size());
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

// In the sentences below (as \1 and \2), where the words of the moment go.
constexpr char kWords = '\1';  // a label, or the chooser's text
constexpr char kUnits = '\2';  // "N of 15 units", for the name

// The sentence `sentence` (plain ASCII, as all of them are) with `words`
// and the units used by `name` in their places.
std::u16string Told(std::string_view sentence, std::u16string_view words = {}, std::u16string_view name = {}) {
  std::u16string text;
  for (const char unit : sentence) {
    if (unit == kWords) {
      Append(text, words);
    } else if (unit == kUnits) {
      Append(text, Number(name.size()));
      Append(text, u" of ");
      Append(text, Number(kNameMaxUnits));
    } else {
      text += static_cast<char16_t>(unit);
    }
  }
  return text;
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

std::u16string_view SpokenCode(char16_t unit) {
  const ColorEntry* entry = EntryOfCode(unit);
  return entry != nullptr ? std::u16string_view(entry->label) : std::u16string_view();
}

std::u16string StatusAfterClick(ClickAction action, std::u16string_view chooser, std::u16string_view before,
                                std::u16string_view after) {
  if (action == ClickAction::None) return {};
  if (action == ClickAction::CopyName) return Told("Name copied.");
  const ColorEntry* entry = FindColorEntry(chooser);
  if (entry != nullptr && !entry->code.empty() && after != before)
    return Told("Added \1: \2 units used.", entry->label, after);
  if (chooser.empty())
    return Told("Nothing added: the \1 box is empty.", Describe(ControlId::ColorChooser).accessible_name);
  if (entry == nullptr) return Told("Nothing added: \"\1\" is not one of the color labels.", chooser);
  if (entry->code.empty()) return Told("Nothing added: \1 has no code.", entry->label);
  return Told("Nothing added: the name is full, \2 units used.", {}, after);
}

std::u16string NameFullStatus(std::u16string_view name) {
  return Told("The name is full: \2 units used.", {}, name);
}

bool StoppedAtTheLimit(std::size_t offered, std::size_t went_in, std::size_t name_units) {
  return went_in < offered && name_units + 1 >= kNameMaxUnits;
}

}  // namespace kestrune::ui
