// The two options every Debian program answers on the terminal, --help and
// --version: answered before Qt starts, so that they need no display.
#pragma once

#include <optional>

namespace kestrune::qt {

// When the command line holds --help or --version (the first of them
// counts), prints its answer on standard output and returns the exit
// status: 0, or 1 when the answer could not be written. Otherwise prints
// nothing and returns nothing, and Qt takes the arguments as usual.
std::optional<int> AnswerInformationOption(int argc, const char* const* argv);

}  // namespace kestrune::qt
