// What the user reads when an operation fails, the same in every shell.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace kestrune::ui {

// After a failed Add or Copy Name, and after a failed start.
inline constexpr std::string_view kAfterFailedOperation =
    "The name in the box is kept as it was; please try again.";
inline constexpr std::string_view kAfterFailedStart = "The program cannot start.";

// The step that failed and the system's own words for why, then
// `afterwards`: what state the program is left in. UTF-8.
std::string ErrorText(const std::exception& error, std::string_view afterwards);

}  // namespace kestrune::ui
