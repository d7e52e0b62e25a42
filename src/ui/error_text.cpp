/*
 * Builds the message in two parts, what failed and what state is left, with a blank line between.
 */
#include "ui/error_text.h"

#include "core/platform_error.h"

namespace kestrune::ui {

std::string ErrorText(const std::exception& error, std::string_view afterwards) {
  std::string text;
  // The pointer form of the cast gives null for other exceptions, which then show their what().
  if (const auto* platform = dynamic_cast<const PlatformError*>(&error)) {
    text.append(platform->step()).append(".\n\n").append(platform->system_message());
  } else {
    text.append("Something went wrong: ").append(error.what());
  }
  return text.append("\n\n").append(afterwards);
}

}  // namespace kestrune::ui
