// The name box's rules for the page: what stays when text goes in, from the
// keyboard or from outside, and where Ctrl+Backspace starts deleting.
#include "ui/web/exports.h"

#include <cstddef>
#include <string>

#include "core/name_limit.h"
#include "ui/name_entry.h"
#include "ui/web/text.h"

using namespace kestrune;

namespace {

// `at` within `text`; a place between the two halves of a pair (where only
// a script can put the caret) taken as the place before the pair, so that
// the pair is kept whole.
std::size_t Clamp(std::size_t at, std::u16string_view text) {
  if (at >= text.size()) return text.size();
  return at > 0 && IsHighSurrogate(text[at - 1]) && IsLowSurrogate(text[at]) ? at - 1 : at;
}

}  // namespace

extern "C" {

// The longest name, in UTF-16 units: the size of the buffer for a name.
EMSCRIPTEN_KEEPALIVE std::size_t NameMaxUnits() {
  return kNameMaxUnits;
}

// The box's text after `inserted` replaced the units from `start` to `end`
// of `text`, the whole of it as the rule keeps it: the inserted text taken
// as text from outside, and so the text around it, which a script, Undo or
// Redo may have left unsound; then cut in whole characters where the limit
// falls, the text after the caret kept. Writes the name to `out` (at least
// NameMaxUnits() units) and the caret, after what went in, to `caret`;
// returns the name's length. With nothing inserted at the caret, it is the
// box's text mended, whoever changed it.
EMSCRIPTEN_KEEPALIVE std::size_t NameAfterInsert(const char16_t* text, std::size_t length, std::size_t start,
                                                 std::size_t end, const char16_t* inserted,
                                                 std::size_t inserted_length, char16_t* out,
                                                 std::size_t* caret) {
  const std::u16string_view whole = web::TextAt(text, length);
  end = Clamp(end, whole);
  start = Clamp(start, whole) < end ? Clamp(start, whole) : end;
  std::u16string head = ui::TextFromOutside(whole.substr(0, start));
  head += ui::TextFromOutside(web::TextAt(inserted, inserted_length));
  const std::u16string tail = ui::TextFromOutside(whole.substr(end));
  std::u16string name(ui::HeadThatFits(head, tail));
  const std::size_t kept_head = name.size();
  name += tail;
  // A tail too long by itself (never typed, but set from outside) is cut at
  // its end, as the name is everywhere else.
  const std::u16string_view clipped = ClipName(name);
  *caret = kept_head < clipped.size() ? kept_head : clipped.size();
  return web::WriteText(clipped, out, kNameMaxUnits);
}

// Where Ctrl+Backspace starts deleting with the caret at `caret`.
EMSCRIPTEN_KEEPALIVE std::size_t WordStart(const char16_t* text, std::size_t length, std::size_t caret) {
  return ui::WordStartBefore(web::TextAt(text, length), caret);
}

}  // extern "C"
