/*
 * Pins both message shapes: a PlatformError gives its step, then the system's words, while another
 * exception's text follows a general opening. The sentence passed as second argument closes each,
 * after a blank line.
 */
#include "ui/error_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/platform_error.h"

namespace kestrune::ui {
namespace {

TEST(ErrorText, NamesTheStepTheSystemsWordsAndWhatHappensNow) {
  const PlatformError busy("Could not open the clipboard", "Access is denied. (error 5)", 5);
  EXPECT_EQ(ErrorText(busy, kAfterFailedOperation),
            "Could not open the clipboard.\n\nAccess is denied. (error 5)\n\n"
            "The name in the box is kept as it was; please try again.");
  EXPECT_EQ(ErrorText(std::runtime_error("out of memory"), kAfterFailedStart),
            "Something went wrong: out of memory\n\nThe program cannot start.");
}

}  // namespace
}  // namespace kestrune::ui
