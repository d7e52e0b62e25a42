// Each described control as the HTML element that plays its part, and the
// CSS that places it: CSS pixels at 96 per inch, 15 twips a pixel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/form_description.h"

namespace kestrune::web {

// The controls `parent` holds (the window's own for none), in the order of
// their tab indexes, those without one last: the order the page stands
// them in, in the window and in the one column alike.
std::vector<const ui::ControlDescription*> ChildrenInTabOrder(std::optional<ui::ControlId> parent);

// The window's controls, each frame holding its own, in the order of their
// tab indexes; every element carries data-control, its ControlId, and
// data-role, the ControlId's name; a button with a click carries data-click.
std::string ControlsMarkup();

// Place, size, stacking and font of every control.
std::string LayoutRules();

}  // namespace kestrune::web
