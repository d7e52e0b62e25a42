/*
 * Checks adding a colour code to a name and copying the name to the clipboard, with in-memory
 * fakes in place of windows. The fixture ties the chooser, the name box and the clipboard to one
 * FakeSystem, so a test sets its fields, calls Add or Copy, and reads both the outcome and the
 * order of steps from the same object. The failure test builds a fresh system for each case, so
 * that nothing carries over from one refused step to the next.
 */
#include "core/name_operations.h"

#include <gtest/gtest.h>

#include "fake_controls.h"

namespace kestrune {
namespace {

using testing::FakeChooser;
using testing::FakeClipboard;
using testing::FakeNameBox;
using testing::FakeSystem;
using testing::Step;

class NameOperations : public ::testing::Test {
 protected:
  void Add() { AppendColorCode(chooser_, box_); }
  void Copy() { CopyNameToClipboard(box_, clipboard_); }

  // Declared before the fakes because they are initialised with references to it.
  FakeSystem sys_;
  FakeChooser chooser_{sys_};
  FakeNameBox box_{sys_};
  FakeClipboard clipboard_{sys_};
};

TEST_F(NameOperations, AddAppendsTheChosenCodeAtTheEnd) {
  struct Case {
    std::u16string name, chooser, expected;
  };
  const Case cases[] = {
      {u"", u"05. Bright Blue", u"\u0005"},
      {u"Bob", u"02. Bright Red", u"Bob\u0002"},
      {u"\u0003Bo\u0003\u0003b", u"12. Green", u"\u0003Bo\u0003\u0003b\u000C"},  // codes already there stay
      {u"12345678901234", u"30. Orange", u"12345678901234\u001F"},               // 14 become 15
      {u"123456789012345", u"30. Orange", u"123456789012345"},                   // 15 stay as they are
      {u"Ann", u"10. Brown", u"Ann\u001A"},
      {u"Ann", u"25. Light Brown", u"Ann\u001A"},
  };
  for (const auto& c : cases) {
    sys_.name = c.name;
    sys_.chooser_text = c.chooser;
    Add();
    EXPECT_EQ(sys_.name, c.expected);
    EXPECT_EQ(sys_.chooser_text, c.chooser) << "Add must not touch the chooser";
  }
}

TEST_F(NameOperations, AddWithATextThatNamesNoColourTouchesNothing) {
  for (const char16_t* chooser :
       {u"", u"02. bright red", u"02. Bright Red ", u"Bright Red", u"02.", u"09. Grey"}) {
    sys_.name = u"Bob";
    // The system is shared by all the passes, so without this the second one would find two
    // ReadChooser steps.
    sys_.steps.clear();
    sys_.chooser_text = chooser;
    Add();
    EXPECT_EQ(sys_.name, u"Bob");
    // "09. Grey" is a real row, but its code is empty, so Add stops there just as it does for an
    // unknown text.
    EXPECT_EQ(sys_.steps, std::vector<Step>{Step::ReadChooser}) << "nothing but the chooser is read";
  }
}

TEST_F(NameOperations, EveryAddAppendsAgainUpToTheLimit) {
  sys_.name = u"Bob";
  sys_.chooser_text = u"02. Bright Red";
  for (int i = 0; i < 3; ++i) Add();
  EXPECT_EQ(sys_.name, u"Bob\u0002\u0002\u0002");
  // The name stands at 6 units, so nine of these calls still add a code and the other eleven
  // change nothing: 3 letters + 12 codes = 15.
  for (int i = 0; i < 20; ++i) Add();
  EXPECT_EQ(sys_.name, u"Bob" + std::u16string(12, u'\u0002'));
}

TEST_F(NameOperations, AddNeverLeavesHalfASurrogatePairAtTheLimit) {
  // 13 letters and one character outside the BMP: 15 units. The code would
  // be the 16th, so nothing changes.
  sys_.name = u"abcdefghijklm\U0001F600";
  sys_.chooser_text = u"02. Bright Red";
  Add();
  EXPECT_EQ(sys_.name, u"abcdefghijklm\U0001F600");
  // 14 letters plus a pair: 16 units written by some other means. Add must
  // drop the pair whole rather than keep its high half.
  sys_.name = u"abcdefghijklmn\U0001F600";
  Add();
  // No code follows, although 14 units would leave room for one: Add shortens the name here
  // without adding to it.
  EXPECT_EQ(sys_.name, u"abcdefghijklmn");
}

TEST_F(NameOperations, CopyEmptiesThenReadsThenSetsAndCloses) {
  sys_.name = u"Bob\u0002\u001F";
  Copy();
  EXPECT_EQ(sys_.clipboard, u"Bob\u0002\u001F");
  EXPECT_EQ(sys_.name, u"Bob\u0002\u001F");
  // The name is read only after the emptying, and the close comes from the session's destructor.
  const std::vector<Step> order{Step::OpenClipboard, Step::EmptyClipboard, Step::ReadName, Step::SetText,
                                Step::CloseClipboard};
  EXPECT_EQ(sys_.steps, order);
  EXPECT_FALSE(sys_.clipboard_open);
  sys_.steps.clear();
  Copy();  // a second copy holds the same text
  EXPECT_EQ(sys_.clipboard, u"Bob\u0002\u001F");
}

TEST_F(NameOperations, CopyOfAnEmptyNamePutsTheEmptyText) {
  Copy();
  // An empty text, not a missing value: the set step ran even though there was nothing to copy.
  EXPECT_EQ(sys_.clipboard, u"");
}

TEST_F(NameOperations, AFailureAtAnyStepPropagatesAndLosesNothing) {
  struct Case {
    Step step;
    bool is_copy;
    // No value where the failure comes after the emptying, as the old content is gone by then and
    // nothing has replaced it.
    std::optional<std::u16string> clipboard_after;
  };
  const Case cases[] = {
      {Step::ReadChooser, false, u"what was there before"},
      {Step::ReadName, false, u"what was there before"},
      {Step::WriteName, false, u"what was there before"},
      {Step::OpenClipboard, true, u"what was there before"},
      {Step::EmptyClipboard, true, u"what was there before"},
      {Step::ReadName, true, std::nullopt},
      {Step::SetText, true, std::nullopt},
  };
  for (const auto& c : cases) {
    FakeSystem sys;
    sys.name = u"Bob\u0002";
    sys.chooser_text = u"03. Bright Green";
    sys.failing_step = c.step;
    FakeChooser chooser{sys};
    FakeNameBox box{sys};
    FakeClipboard clipboard{sys};
    if (c.is_copy)
      EXPECT_THROW(CopyNameToClipboard(box, clipboard), PlatformError);
    else
      EXPECT_THROW(AppendColorCode(chooser, box), PlatformError);
    // Holds for a refused write too, since the fake box throws before it assigns.
    EXPECT_EQ(sys.name, u"Bob\u0002");
    EXPECT_EQ(sys.clipboard, c.clipboard_after);
    // Once a session exists, its destructor clears the flag while the exception unwinds; a refused
    // open never sets it.
    EXPECT_FALSE(sys.clipboard_open) << "the clipboard is closed again";
  }
}

TEST(PlatformError, NamesTheStepAndTheSystemMessage) {
  const PlatformError e("Could not open the clipboard", "Access is denied.", 5);
  // The step and the system's message are joined by a colon and a space, while the number stays
  // out of the text.
  EXPECT_STREQ(e.what(), "Could not open the clipboard: Access is denied.");
  EXPECT_EQ(e.system_code(), 5);
}

}  // namespace
}  // namespace kestrune
