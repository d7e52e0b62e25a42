// What a click on one of the page's buttons does: the description's action
// for that control, run by the shared rule over the texts the script read,
// and where its result goes, which the script follows.
#include <emscripten/emscripten.h>

#include <cstddef>

#include "ui/click_actions.h"
#include "ui/form_description.h"
#include "ui/web/clipboard.h"
#include "ui/web/name_controls.h"
#include "ui/web/text.h"

using namespace kestrune;

namespace {

// Where a click's result goes, as ClickControl tells the script.
enum class ResultPlace : int { Nowhere = 0, NameBox = 1, Clipboard = 2 };

}  // namespace

// Runs the click on control number `control` (a ControlId) with the chooser
// showing `chooser` and the box holding `name`, and says where its result
// goes: the name box, which is to show the name Add left (ResultPlace::NameBox,
// 1), the clipboard, which is to get the text Copy Name put on it
// (ResultPlace::Clipboard, 2), or nowhere (0: a control without a click, or
// Add with no colour picked). Writes the result to `out`, as much of it as
// `capacity` units hold, and its whole length to `length`.
extern "C" EMSCRIPTEN_KEEPALIVE int ClickControl(int control, const char16_t* chooser,
                                                 std::size_t chooser_length, const char16_t* name,
                                                 std::size_t name_length, char16_t* out, std::size_t capacity,
                                                 std::size_t* length) {
  *length = 0;
  if (control < 0 || static_cast<std::size_t>(control) >= ui::kControlCount) return 0;
  const ui::ClickAction action = ui::Describe(static_cast<ui::ControlId>(control)).click;
  web::ColorChooser chooser_view(web::TextAt(chooser, chooser_length));
  web::NameBox name_view(web::TextAt(name, name_length));
  web::Clipboard clipboard;
  ui::RunClickAction(action, {chooser_view, name_view, clipboard});
  ResultPlace place = ResultPlace::Nowhere;
  if (clipboard.holds_text()) {
    place = ResultPlace::Clipboard;
    *length = web::WriteText(clipboard.text(), out, capacity);
  } else if (name_view.written()) {
    place = ResultPlace::NameBox;
    *length = web::WriteText(name_view.name(), out, capacity);
  }
  return static_cast<int>(place);
}
