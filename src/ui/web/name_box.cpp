// The name box's rules for the page: what text going in does to the name,
// whatever brings it, and where Ctrl+Backspace starts deleting.
#include "ui/web/exports.h"

#include <cstddef>

#include "core/name_limit.h"
#include "ui/name_entry.h"
#include "ui/web/text.h"

using namespace kestrune;

extern "C" {

// The longest name, in UTF-16 units: the size of the buffer for a name.
EMSCRIPTEN_KEEPALIVE std::size_t NameMaxUnits() {
  return kNameMaxUnits;
}

// What `inserted` does to the box's `text` with the selection from `start`
// to `end`, by the one rule of every name box: writes the name to `out` (at
// least NameMaxUnits() units) and the caret, after what went in, to
// `caret`, and returns the name's length; returns more than NameMaxUnits()
// and writes nothing when nothing changes.
EMSCRIPTEN_KEEPALIVE std::size_t NameAfterInsert(const char16_t* text, std::size_t length, std::size_t start,
                                                 std::size_t end, const char16_t* inserted,
                                                 std::size_t inserted_length, char16_t* out,
                                                 std::size_t* caret) {
  const auto insertion =
      ui::InsertIntoName(web::TextAt(text, length), start, end, web::TextAt(inserted, inserted_length));
  if (!insertion) return kNameMaxUnits + 1;
  *caret = insertion->caret;
  return web::WriteText(insertion->name, out, kNameMaxUnits);
}

// The name a text set whole from outside leaves (a script's value, an
// assistive tool's): writes it to `out` (at least NameMaxUnits() units) and
// returns its length.
EMSCRIPTEN_KEEPALIVE std::size_t NameSetFromOutside(const char16_t* text, std::size_t length, char16_t* out) {
  return web::WriteText(ui::NameSetFromOutside(web::TextAt(text, length)), out, kNameMaxUnits);
}

// Where Ctrl+Backspace starts deleting with the caret at `caret`.
EMSCRIPTEN_KEEPALIVE std::size_t WordStart(const char16_t* text, std::size_t length, std::size_t caret) {
  return ui::WordStartBefore(web::TextAt(text, length), caret);
}

}  // extern "C"
