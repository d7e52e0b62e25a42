// Where the screen is narrower than the window: the window's frames and its
// label stand in one column, in the order of their tab indexes, each at its
// described size, so that nothing shrinks and nothing scrolls sideways.
#pragma once

#include <string>

namespace kestrune::web {

// The CSS for it: a media query below the window's width, with the window
// as wide as the page there and every control placed in the column.
std::string ReflowRules();

}  // namespace kestrune::web
