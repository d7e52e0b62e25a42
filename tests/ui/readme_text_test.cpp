/*
 * Compares the read-me text with a literal UTF-16 string, so one changed space, letter or line
 * ending fails.
 */
#include "ui/readme_text.h"

#include <gtest/gtest.h>

namespace kestrune::ui {
namespace {

TEST(ReadMeText, IsTheSixLinesWithCarriageReturnLineFeed) {
  // Adjacent literals join first; the std::u16string of 48 dashes then makes each + a string
  // concatenation.
  const std::u16string expected =
      u"\u00F8 Kestrune [~] Color Name Maker\r\n"
      u"  " +
      std::u16string(48, u'-') +
      u"\r\n"
      u"With this small and handy program you can easly make your \r\n"
      u"self a ColorName for Kestrune.\r\n"
      u"Use the dropdown menu to select a color and press 'Add'.\r\n"
      u"Click on the 'Copy Name' button and it will copy you name so you can past it in your *.cfg file\r\n";
  EXPECT_EQ(ReadMeText(), expected);
}

}  // namespace
}  // namespace kestrune::ui
