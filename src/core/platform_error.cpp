/*
 * Builds the whole message once, so that what() can return it without allocating.
 */
#include "core/platform_error.h"

#include <utility>

namespace kestrune {

// what_ reads the members, since the parameters are moved from by then; it must stay declared
// after them.
PlatformError::PlatformError(std::string step, std::string system_message, long system_code)
    : step_(std::move(step)),
      system_message_(std::move(system_message)),
      system_code_(system_code),
      what_(step_ + ": " + system_message_) {}

}  // namespace kestrune
