// The page's colours: the shared rule applied to the colours browsers draw
// their own controls in, and the system's colours when the user forces them.
#pragma once

#include <string>

namespace kestrune::web {

// CSS rules that colour every control by #name; the rules for
// `forced-colors: active` included.
std::string ColorRules();

}  // namespace kestrune::web
