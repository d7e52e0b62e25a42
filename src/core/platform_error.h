// The one kind of error the name operations let through: a control or the
// clipboard refused. It names the step and carries the system's own words.
//
// It derives from std::exception itself rather than std::runtime_error: on
// MinGW the standard error classes keep their message in the old
// copy-on-write string, and linking that in, with all it draws after it,
// would double the Windows program file.
#pragma once

#include <exception>
#include <string>

namespace kestrune {

class PlatformError : public std::exception {
 public:
  // `step` says what failed ("Could not open the clipboard"); `system_message`
  // is the platform's description of why; `system_code` its error number.
  PlatformError(std::string step, std::string system_message, long system_code);

  // "<step>: <system message>".
  const char* what() const noexcept override { return what_.c_str(); }

  const std::string& step() const noexcept { return step_; }
  const std::string& system_message() const noexcept { return system_message_; }
  long system_code() const noexcept { return system_code_; }

 private:
  std::string step_;
  std::string system_message_;
  long system_code_;
  std::string what_;
};

}  // namespace kestrune
