// Where Tab moves the focus in the page: the description's tab order, as in
// the desktop window.
#include "ui/web/exports.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ui/form_description.h"
#include "ui/shell_rules.h"

using namespace kestrune;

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
