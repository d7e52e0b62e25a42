// The two things the user can do to a name: Add and Copy Name.
#pragma once

#include "core/name_controls.h"

namespace kestrune {

// Appends the code of the colour named by the chooser's text to the name,
// keeping at most kNameMaxUnits units. A text that names no colour (or grey,
// which has no code) leaves the name untouched.
void AppendColorCode(ColorChooser& chooser, NameBox& name_box);

// Empties the clipboard, then puts the name on it as plain text. A failure
// after the emptying leaves the clipboard empty.
void CopyNameToClipboard(NameBox& name_box, Clipboard& clipboard);

}  // namespace kestrune
