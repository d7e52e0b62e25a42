// What a screen reader says where the window shows what an ear cannot
// take: the name with its colour codes, and the outcome of Add and Copy
// Name, which the window only shows by changing the name or the clipboard.
// The same words in every shell; nothing the window shows changes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/form_description.h"

namespace kestrune::ui {

// The name as it is said: its text, with each colour code as its colour's
// label, the parts joined by ", then " ("Bob, then 02. Bright Red"). Rows
// that share a code (and its swatch) are said by the first of them. A
// character that is no colour's code is said as it is.
std::u16string SpokenName(std::u16string_view name);

// Whether the name holds a colour code, and so is said otherwise than it
// reads.
bool HoldsColorCode(std::u16string_view name);

// What the unit `unit` of a name is said as where it is a colour code: its
// colour's label, as in SpokenName; empty for a unit that is no code.
std::u16string_view SpokenCode(char16_t unit);

// What the click on a control did, told as a status message: `chooser` is
// the chooser's text, `before` and `after` the name before and after the
// click. For Add the code added and the units used, or why nothing was
// added; for Copy Name that the name is copied (told once the clipboard
// holds it). Empty for a control without a click.
std::u16string StatusAfterClick(ClickAction action, std::u16string_view chooser, std::u16string_view before,
                                std::u16string_view after);

// Told when typing or a paste stops at the limit: `name` is the name the
// box is left with.
std::u16string NameFullStatus(std::u16string_view name);

// Whether an insertion stopped at the limit, so that the name is full and
// NameFullStatus is told: less went in (`went_in` units) than was offered
// (`offered`), and the name it left (`name_units`) is within one unit of
// the limit, where no pair fits. Every road into every shell's name box
// asks this once the rule has let in what it lets in.
bool StoppedAtTheLimit(std::size_t offered, std::size_t went_in, std::size_t name_units);

}  // namespace kestrune::ui
