// The one kind of error the name operations let through: a control or the
// clipboard refused. It names the step and carries the system's own words.
#pragma once

#include <stdexcept>
#include <string>

namespace kestrune {

class PlatformError : public std::runtime_error {
 public:
  // `step` says what failed ("Could not open the clipboard"); `system_message`
  // is the platform's description of why; `system_code` its error number.
  PlatformError(std::string step, std::string system_message, long system_code);

  const std::string& step() const noexcept { return step_; }
  const std::string& system_message() const noexcept { return system_message_; }
  long system_code() const noexcept { return system_code_; }

 private:
  std::string step_;
  std::string system_message_;
  long system_code_;
};

}  // namespace kestrune
