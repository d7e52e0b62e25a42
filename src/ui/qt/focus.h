// Where the keyboard focus goes in the window: Tab moves it by the
// described tab index, and it starts on the first tab stop.
#pragma once

#include <functional>

#include "ui/form_description.h"

class QWidget;

namespace kestrune::qt {

// Chains the tab stops (ui::TabStops) in their order, `control` giving the
// widget of each, and gives the first one the focus.
void OrderFocus(const std::function<QWidget*(ui::ControlId)>& control);

}  // namespace kestrune::qt
