// The fixed read-me text the window shows, built into the program from
// assets/readme.txt when it is compiled.
#pragma once

#include <string_view>

namespace kestrune::ui {

std::u16string_view ReadMeText();

}  // namespace kestrune::ui
