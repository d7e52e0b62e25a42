// How a name box takes text: whole characters within the limit, the tail
// after the caret kept; and where Ctrl+Backspace starts deleting.
#include "ui/name_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune::ui {
namespace {

const std::u16string kGrin = u"\U0001F600";       // a surrogate pair
const std::u16string kHigh(1, char16_t{0xD83D});  // its halves, each alone
const std::u16string kLow(1, char16_t{0xDE00});

TEST(TextFromOutside, KeepsTheFirstLineWithoutTabsOrLoneHalves) {
  struct Case {
    const char* what;
    std::u16string text, kept;
  };
  const Case cases[] = {
      {"plain text", u"Hero", u"Hero"},
      {"line feed ends it", u"Hero\nsecond", u"Hero"},
      {"carriage return ends it", u"x\ry\tz", u"x"},
      {"CR LF ends it", u"a\tb\r\nsecond", u"ab"},
      {"NUL ends it", std::u16string(u"ab\0cd", 5), u"ab"},
      {"a line end first leaves nothing", u"\nHero", u""},
      {"NEL ends it", u"ab\u0085cd", u"ab"},
      {"line separator ends it", u"a\tb\u2028cd", u"ab"},
      {"paragraph separator ends it", u"ab\u2029\ncd", u"ab"},
      {"vertical tab and form feed are colour codes, kept", u"a\u000Bb\u000Cc", u"a\u000Bb\u000Cc"},
      {"tabs dropped", u"\tA\tB\t", u"AB"},
      {"colour codes kept", u"\u0001Hero\u0002\u001A\u001F", u"\u0001Hero\u0002\u001A\u001F"},
      {"pairs kept", u"a" + kGrin + u"b", u"a" + kGrin + u"b"},
      {"lone halves dropped", u"a" + kLow + u"b" + kHigh + u"c", u"abc"},
      {"a high half at the end dropped", u"ab" + kHigh, u"ab"},
      {"two high halves then a low: the second pair kept", kHigh + kHigh + kLow, kGrin},
      {"reversed halves dropped", kLow + kHigh, u""},
      {"no limit here", u"abcdefghijklmnopqrst", u"abcdefghijklmnopqrst"},
      {"nothing", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TextFromOutside(c.text), c.kept);
  }
}

TEST(HeadThatFits, CutsTheInsertedTextInWholeCharactersAndKeepsTheTail) {
  struct Case {
    const char* what;
    std::u16string head, tail, kept_head;
  };
  const Case cases[] = {
      {"fits", u"Bob", u"", u"Bob"},
      {"fifteen fit", u"abcdefghijklmno", u"", u"abcdefghijklmno"},
      {"sixteenth unit cut", u"abcdefghijklmnop", u"", u"abcdefghijklmno"},
      {"pair after 14 units does not fit", u"abcdefghijklmn" + kGrin, u"", u"abcdefghijklmn"},
      {"pair after 13 units fits", u"abcdefghijklm" + kGrin, u"", u"abcdefghijklm" + kGrin},
      {"pasted across the limit: whole characters that fit", u"abcdefghijklmx" + kGrin + u"y", u"",
       u"abcdefghijklmx"},
      {"typed in the middle of a full name", u"abcdeX", u"fghijklmno", u"abcde"},
      {"pair typed in the middle, one unit free", u"abcd" + kGrin, u"efghijklmn", u"abcd"},
      {"pair typed in the middle, two units free", u"abcd" + kGrin, u"efghijklm", u"abcd" + kGrin},
      {"tail alone fills the box", u"X", u"abcdefghijklmno", u""},
      {"pairs in the tail count as two units", u"abcdeX", kGrin + kGrin + kGrin + kGrin + kGrin, u"abcde"},
      {"code characters are characters like others", u"Bob\u0002\u0002\u0002\u0002\u0002\u0002\u0002\u0002",
       u"\u001F\u001F\u001F\u001F", u"Bob\u0002\u0002\u0002\u0002\u0002\u0002\u0002\u0002"},
      {"nothing at all", u"", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HeadThatFits(c.head, c.tail), c.kept_head);
    EXPECT_LE(HeadThatFits(c.head, c.tail).size() + c.tail.size(), 15u);
  }
}

TEST(WordStartBefore, GoesBackOverSeparatorsThenOneWord) {
  struct Case {
    std::u16string text;
    std::size_t caret, start;
  };
  const Case cases[] = {
      {u"Bob Smith", 9, 4},             // the last word
      {u"Bob Smith  ", 11, 4},          // spaces before the caret go with it
      {u"Bob Smith", 6, 4},             // the part of the word before the caret
      {u"Bob Smith", 4, 0},             // from the start of a word: the space and the word before
      {u"Bob", 3, 0},                   // one word
      {u"", 0, 0},                      // nothing to delete
      {u"Bob Smith", 0, 0},             // at the start
      {u"Bob\u0002Smith", 9, 4},        // a colour code separates words
      {u"Bob\u0002\u0003", 5, 0},       // codes before the caret go with the word before them
      {u"Ann " + kGrin + kGrin, 8, 4},  // pairs are parts of a word, never split
      {u"Bob", 7, 0},                   // a caret past the end counts from the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " at " + std::to_string(c.caret));
    EXPECT_EQ(WordStartBefore(c.text, c.caret), c.start);
  }
}

}  // namespace
}  // namespace kestrune::ui
