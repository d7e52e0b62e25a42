// How a compiled call that can fail tells the script so, the one way for
// every export: it returns a status, and on failure writes the user's
// message, in the words the desktop programs' reports use (ui::ErrorText),
// into the caller's buffer. The script's one wrapper (compiled_rules.js)
// turns it into one thrown CompiledFailure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/failure_report.h"

namespace kestrune::web {

enum Status : int { kDone = 0, kFailed = 1 };

// Where a failure's message goes: UTF-8, as much as `capacity` bytes hold,
// its whole length in `*length`.
struct MessageOut {
  char* text;
  std::size_t capacity;
  std::size_t* length;
};

// The step the page names when it cannot start.
inline constexpr std::string_view kFailedStartStep = "Could not start the page";

// Writes `text`, the user's message, to `out`.
void WriteMessage(const std::string& text, MessageOut out);

// Writes the message of `step` failing for `why` (as a PlatformError
// names them), then `afterwards`, to `out`; kFailed.
int Failed(std::string step, std::string why, std::string_view afterwards, MessageOut out);

// Runs `action` as the desktop programs run a click: kDone when it ran
// through, else kFailed with its message in `out`. Nothing is thrown out.
template <typename Action>
int Reported(std::string_view afterwards, MessageOut out, Action&& action) noexcept {
  *out.length = 0;
  const bool done =
      ui::RunReportingFailure(afterwards, action, [&](const std::string& text) { WriteMessage(text, out); });
  return done ? kDone : kFailed;
}

}  // namespace kestrune::web
