// What a click on one of the page's buttons does: the description's action
// for that control, run by the shared rule over the texts the script read.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "click_actions.h"
#include "clipboard.h"
#include "form_description.h"
#include "name_controls.h"
#include "shell_rules.h"
#include "text.h"

using namespace kestrune;

// Runs the click on control number `control` (a ControlId) with the chooser
// showing `chooser` and the box holding `name`. Writes to `out` the name the
// box is to show after Add, or the text to put on the clipboard after Copy
// Name; returns its length. Nothing happens for a control without a click.
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t ClickControl(int control, const char16_t* chooser,
                                                         std::size_t chooser_length, const char16_t* name,
                                                         std::size_t name_length, char16_t* out,
                                                         std::size_t capacity) {
  if (control < 0 || static_cast<std::size_t>(control) >= ui::kControlCount) return 0;
  const ui::ClickAction action = ui::Describe(static_cast<ui::ControlId>(control)).click;
  web::ColorChooser chooser_view(web::TextAt(chooser, chooser_length));
  web::NameBox name_view(web::TextAt(name, name_length));
  web::Clipboard clipboard;
  ui::RunClickAction(action, {chooser_view, name_view, clipboard});
  return web::WriteText(action == ui::ClickAction::CopyName ? clipboard.text() : name_view.name(), out,
                        capacity);
}

// The control Tab (or Shift+Tab) moves to from control number `current`,
// round the description's ring as in the desktop window; -1 when `current`
// is none of its stops, where the browser's own order goes on.
extern "C" EMSCRIPTEN_KEEPALIVE int NextTabStopFrom(int current, int backwards) {
  const std::vector<ui::ControlId> stops = ui::TabStops();
  const bool is_stop =
      current >= 0 && static_cast<std::size_t>(current) < ui::kControlCount &&
      std::find(stops.begin(), stops.end(), static_cast<ui::ControlId>(current)) != stops.end();
  if (!is_stop) return -1;
  return static_cast<int>(ui::NextTabStop(static_cast<ui::ControlId>(current), backwards != 0));
}
