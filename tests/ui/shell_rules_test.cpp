// The decisions both shells apply: Tab stops and their order, the chooser's
// first entry, the colour each control stands on, and how a failure is told.
#include "ui/shell_rules.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/platform_error.h"
#include "ui/failure_report.h"

namespace kestrune::ui {
namespace {

using enum ControlId;

// Vector equality checks order as well as membership, so swapped stops or a fifth one fail.
TEST(TabStops, AreTheFourInputsByTabIndex) {
  const std::vector<ControlId> expected{NameBox, ColorChooser, AddButton, CopyNameButton};
  EXPECT_EQ(TabStops(), expected);
}

TEST(TabStops, TabGoesRoundTheRingBothWays) {
  struct Case {
    std::optional<ControlId> from;
    bool backwards;
    ControlId to;
  };
  // Stepping off either end wraps: forwards from CopyNameButton to NameBox, backwards from NameBox
  // to CopyNameButton. With no focus, Tab enters at the first stop and Shift+Tab at the last.
  const Case cases[] = {
      {NameBox, false, ColorChooser},  {CopyNameButton, false, NameBox}, {NameBox, true, CopyNameButton},
      {AddButton, true, ColorChooser}, {std::nullopt, false, NameBox},   {std::nullopt, true, CopyNameButton},
      {ReadMeBox, false, NameBox},  // the read-me box is no stop: Tab starts over
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from ? Describe(*c.from).name : "none");
    EXPECT_EQ(NextTabStop(c.from, c.backwards), c.to);
  }
}

// The label's number counts from one and the row from zero, so "30. Orange" is row 29. Text that
// matches no row gives no choice instead of falling back to row 0.
TEST(InitialChoice, IsTheRowOfTheChoosersText) {
  EXPECT_EQ(InitialChoice(Describe(ColorChooser)), std::optional<std::size_t>(0));
  // A copy, so changing its text leaves the form's own description alone.
  ControlDescription typed = Describe(ColorChooser);
  typed.text = u"01. bright white";
  EXPECT_EQ(InitialChoice(typed), std::nullopt);
  typed.text = u"30. Orange";
  EXPECT_EQ(InitialChoice(typed), std::optional<std::size_t>(29));
}

TEST(BackgroundOf, OwnColourElseTheFrameOrWindowBehind) {
  // The outer parentheses keep the commas inside Rgb{...} from splitting the macro's arguments.
  EXPECT_EQ(BackgroundOf(Describe(NameBox)), (Rgb{64, 64, 64}));
  EXPECT_EQ(BackgroundOf(Describe(AddButton)), (Rgb{224, 224, 224})) << "the chooser's frame";
  EXPECT_EQ(BackgroundOf(Describe(ReleaseLabel)), MainForm().background);
}

TEST(RunReportingFailure, ShowsWhatFailedAndGoesOn) {
  std::string shown;
  const auto show = [&](const std::string& text) { shown = text; };
  EXPECT_TRUE(RunReportingFailure(
      "after", [] {}, show));
  // Success never calls show, so the string is still empty.
  EXPECT_EQ(shown, "");
  EXPECT_FALSE(RunReportingFailure(
      "after", [] { throw PlatformError("Could not open the clipboard", "Access is denied.", 5); }, show));
  // Blank lines part the failed step, the system's message and the caller's closing text; the code
  // 5 is not shown.
  EXPECT_EQ(shown, "Could not open the clipboard.\n\nAccess is denied.\n\nafter");
  // An int does not derive from std::exception, so only a catch-all handler can stop it.
  EXPECT_FALSE(RunReportingFailure(
      "after", [] { throw 42; }, show))
      << "not even a foreign throw escapes";
  EXPECT_NE(shown.find("after"), std::string::npos);
}

}  // namespace
}  // namespace kestrune::ui
