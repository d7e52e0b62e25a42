// The chooser's rule for the page: which row of its list the text names,
// by the same exact lookup as Add.
#include "ui/web/exports.h"

#include <cstddef>

#include "core/color_table.h"
#include "ui/web/text.h"

using namespace kestrune;

// The row of the chooser's list (the colour table's order) whose label the
// text `chooser` (`length` UTF-16 units) is, exactly; -1 for none.
extern "C" EMSCRIPTEN_KEEPALIVE int ChooserRow(const char16_t* chooser, std::size_t length) {
  const ColorEntry* entry = FindColorEntry(web::TextAt(chooser, length));
  return entry == nullptr ? -1 : static_cast<int>(entry - ColorTable().data());
}
