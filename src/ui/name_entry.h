// How a name box takes what the user types or pastes and what other
// programs write into it, the same in every shell: within the name's limit
// in whole characters, by the core's one clipping rule; and what
// Ctrl+Backspace deletes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrune::ui {

// What of a text from outside the box (a paste, a drop, a text another
// program or a screen reader sets) may go into the name: its first line
// only, up to the first CR, LF, NUL, NEL (U+0085), LINE SEPARATOR (U+2028)
// or PARAGRAPH SEPARATOR (U+2029), without TAB and without any lone
// surrogate half. One line of a configuration file carries none of them.
// The colour codes (VT and FF among them) stay, so that a name that has
// colours can be pasted. The limit applies afterwards.
std::u16string TextFromOutside(std::u16string_view text);

// What stays of `head`, the box's text up to the caret once something has
// gone in before the caret, when `tail`, the text after the caret, is kept
// whole: the limit cuts into the end of `head` (the text that just went in),
// never into `tail`, and never through a surrogate pair. `head` itself when
// everything fits.
std::u16string_view HeadThatFits(std::u16string_view head, std::u16string_view tail);

// Where Ctrl+Backspace starts deleting when the caret is at `caret`: back
// over the separators just before it (spaces and the colour codes, which
// stand between words) and then over the word before them.
std::size_t WordStartBefore(std::u16string_view text, std::size_t caret);

}  // namespace kestrune::ui
