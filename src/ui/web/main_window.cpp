// What a click on one of the page's buttons does: the description's action
// for that control, run by the shared rule over the texts the script read,
// and where its result goes, which the script follows.
#include "ui/web/exports.h"

#include <cstddef>
#include <cstring>
#include <string_view>

#include "ui/click_actions.h"
#include "ui/form_description.h"
#include "ui/web/clipboard.h"
#include "ui/web/error_report.h"
#include "ui/web/name_controls.h"
#include "ui/web/text.h"

using namespace kestrune;

namespace {

// Where a click's result goes, as ClickControl tells the script, and the
// name the script knows each place by (ResultPlaceName).
enum class ResultPlace : int { Nowhere = 0, NameBox = 1, Clipboard = 2 };
constexpr std::string_view kResultPlaceNames[] = {"", "nameBox", "clipboard"};

}  // namespace

// Runs the click on control number `control` (a ControlId) with the chooser
// showing `chooser` and the box holding `name`, and says in `*place` where
// its result goes: the name box, which is to show the name Add left
// (ResultPlace::NameBox, 1), the clipboard, which is to get the text Copy
// Name put on it (ResultPlace::Clipboard, 2), or nowhere (0: a control
// without a click, or Add with no colour picked). Writes the result to
// `out`, as much of it as `capacity` units hold, and its whole length to
// `length`. A click that fails is kFailed, with the message a desktop
// program shows for it, the name kept.
extern "C" EMSCRIPTEN_KEEPALIVE int ClickControl(int control, const char16_t* chooser,
                                                 std::size_t chooser_length, const char16_t* name,
                                                 std::size_t name_length, char16_t* out, std::size_t capacity,
                                                 std::size_t* length, int* place, char* message,
                                                 std::size_t message_capacity, std::size_t* message_length) {
  *length = 0;
  *place = static_cast<int>(ResultPlace::Nowhere);
  if (control < 0 || static_cast<std::size_t>(control) >= ui::kControlCount) return web::kDone;
  const ui::ClickAction action = ui::Describe(static_cast<ui::ControlId>(control)).click;
  web::ColorChooser chooser_view(web::TextAt(chooser, chooser_length));
  web::NameBox name_view(web::TextAt(name, name_length));
  web::Clipboard clipboard;
  const web::MessageOut failure{message, message_capacity, message_length};
  const int status = web::Reported(ui::kAfterFailedOperation, failure, [&] {
    ui::RunClickAction(action, {chooser_view, name_view, clipboard});
  });
  if (status != web::kDone) return status;
  if (clipboard.holds_text()) {
    *place = static_cast<int>(ResultPlace::Clipboard);
    *length = web::WriteText(clipboard.text(), out, capacity);
  } else if (name_view.written()) {
    *place = static_cast<int>(ResultPlace::NameBox);
    *length = web::WriteText(name_view.name(), out, capacity);
  }
  return web::kDone;
}

// The name of place `place` as ClickControl returned it ("nameBox",
// "clipboard"; empty for nowhere or a number that is no place), written
// as UTF-8 into `out`, as much of it as `capacity` bytes hold; returns its
// whole length.
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t ResultPlaceName(int place, char* out, std::size_t capacity) {
  const std::size_t count = sizeof kResultPlaceNames / sizeof kResultPlaceNames[0];
  if (place < 0 || static_cast<std::size_t>(place) >= count) return 0;
  const std::string_view name = kResultPlaceNames[place];
  std::memcpy(out, name.data(), name.size() < capacity ? name.size() : capacity);
  return name.size();
}
