// How a name box takes text, the same in every shell and on every road
// (typing, paste, drop, an input method, an assistive tool, another
// program, a script): one rule for what goes in and where the caret ends;
// and what Ctrl+Backspace deletes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune::ui {

// One insertion into the name: the units from `start` to `end` of the name
// give way to `text`, and the caret stands after it.
struct NameInsertion {
  std::size_t start = 0;
  std::size_t end = 0;
  std::u16string text;
  std::u16string name;  // the name afterwards
  std::size_t caret = 0;
};

// What `incoming` does to `name` with the selection from `anchor` to
// `caret` (either way round, equal for a caret alone; taken within the name,
// each end standing between the halves of a pair taken to the pair's outer
// end, a caret alone there to after the pair). Of `incoming` only its first line goes in, up to the first
// CR, LF, NUL, NEL (U+0085), LINE SEPARATOR (U+2028) or PARAGRAPH SEPARATOR
// (U+2029), without TAB, DEL (U+007F), the byte order mark (U+FEFF) and
// lone surrogate halves, and of that
// the whole characters that fit in the name's limit beside the rest of the
// name, up to the first that does not. That replaces the selection; the
// name before and after the selection is never touched. The colour codes
// (VT and FF among them) go in like any character. Nothing when nothing
// changes: an `incoming` of which nothing may go in, or nothing with
// nothing selected.
std::optional<NameInsertion> InsertIntoName(std::u16string_view name, std::size_t anchor, std::size_t caret,
                                            std::u16string_view incoming);

// The name a text set whole from outside leaves (another program's
// WM_SETTEXT, an assistive tool's new value, a script's value): the rule
// above with the whole name selected, so what goes in of `incoming`, and
// nothing when nothing of it may.
std::u16string NameSetFromOutside(std::u16string_view incoming);

// Whether `at` stands between the two halves of a surrogate pair of `text`,
// where no caret and no end of a selection may stand.
bool InsidePair(std::u16string_view text, std::size_t at);

// Where Ctrl+Backspace starts deleting when the caret is at `caret`: back
// over the separators just before it (spaces and the colour codes, which
// stand between words) and then over the word before them.
std::size_t WordStartBefore(std::u16string_view text, std::size_t caret);

}  // namespace kestrune::ui
