// Each described control as the HTML element that plays its part, and the
// CSS that places it: CSS pixels at 96 per inch, 15 twips a pixel.
#pragma once

#include <string>

namespace kestrune::web {

// The window's controls, each frame holding its own, in the order of their
// tab indexes; every element carries data-control, its ControlId, and
// data-role, the ControlId's name; a button with a click carries data-click.
std::string ControlsMarkup();

// Place, size, stacking and font of every control.
std::string LayoutRules();

}  // namespace kestrune::web
