// How every shell runs what the user asked for: a failure is told to the
// user, and the program goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "ui/error_text.h"

namespace kestrune::ui {

// Runs `action`. If it throws, `show` gets the text that says what failed and
// `afterwards` (the state the program is left in); nothing leaves this call,
// so it is safe at the edge of a window procedure. True when `action` ran
// through.
template <typename Action, typename Show>
bool RunReportingFailure(std::string_view afterwards, Action&& action, Show&& show) noexcept {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    show(ErrorText(error, afterwards));
  } catch (...) {
    show(ErrorText(std::exception(), afterwards));
  }
  return false;
}

}  // namespace kestrune::ui
