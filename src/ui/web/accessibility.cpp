// What the page tells screen readers beyond what it shows, in the words of
// the shared rule: the name as it is said, and the status after a click or
// at the limit, each written to a buffer of the script's (UTF-16, as much
// as `capacity` units hold); each returns the whole text's length.
#include "ui/web/exports.h"

#include <cstddef>

#include "ui/form_description.h"
#include "ui/spoken_text.h"
#include "ui/web/text.h"

using namespace kestrune;

// The name `name` as a screen reader is to say it, each code as its
// colour's label; empty when it holds no code and so says itself.
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t SpokenNameText(const char16_t* name, std::size_t name_length,
                                                           char16_t* out, std::size_t capacity) {
  const std::u16string_view text = web::TextAt(name, name_length);
  return web::WriteText(ui::HoldsColorCode(text) ? ui::SpokenName(text) : u"", out, capacity);
}

// What the click on control number `control` did, with the chooser showing
// `chooser` and the name `before` and `after` it.
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t ClickStatusText(int control, const char16_t* chooser,
                                                            std::size_t chooser_length,
                                                            const char16_t* before, std::size_t before_length,
                                                            const char16_t* after, std::size_t after_length,
                                                            char16_t* out, std::size_t capacity) {
  if (control < 0 || static_cast<std::size_t>(control) >= ui::kControlCount) return 0;
  const ui::ClickAction action = ui::Describe(static_cast<ui::ControlId>(control)).click;
  return web::WriteText(
      ui::StatusAfterClick(action, web::TextAt(chooser, chooser_length), web::TextAt(before, before_length),
                           web::TextAt(after, after_length)),
      out, capacity);
}

// Told when typing or a paste stops at the limit: `offered` units were
// offered, `went_in` of them went in, the box is left with `name`; empty
// when the insertion did not stop at the limit.
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t NameFullStatusText(std::size_t offered, std::size_t went_in,
                                                               const char16_t* name, std::size_t name_length,
                                                               char16_t* out, std::size_t capacity) {
  if (!ui::StoppedAtTheLimit(offered, went_in, name_length)) return web::WriteText(u"", out, capacity);
  return web::WriteText(ui::NameFullStatus(web::TextAt(name, name_length)), out, capacity);
}
