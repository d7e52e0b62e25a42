// How a name box takes text: the first line of what comes in, in whole
// characters within the limit, the name around the selection kept; and
// where Ctrl+Backspace starts deleting.
#include "ui/name_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune::ui {
namespace {

const std::u16string kGrin = u"\U0001F600";       // a surrogate pair
const std::u16string kHigh(1, char16_t{0xD83D});  // its halves, each alone
const std::u16string kLow(1, char16_t{0xDE00});

// What stays of "Hero" and where the caret goes, for each road's text: the
// one rule every shell calls.
TEST(InsertIntoName, KeepsTheFirstLineInWholeCharactersAndNeverTouchesTheRest) {
  const std::u16string nothing_changes = u"(nothing changes)";
  struct Case {
    const char* what;
    std::u16string name;
    std::size_t anchor, caret;
    std::u16string incoming, result;
    std::size_t caret_after = 0;
  };
  const std::u16string full = u"abcdefghijklmno";
  const Case cases[] = {
      {"typed at the end", u"Her", 3, 3, u"o", u"Hero", 4},
      {"typed in the middle", u"Hro", 1, 1, u"e", u"Hero", 2},
      {"a selection replaced", u"Hxyo", 1, 3, u"er", u"Hero", 3},
      {"a selection made backwards replaced", u"Hxyo", 3, 1, u"er", u"Hero", 3},
      {"an empty text deletes the selection", u"Hero", 1, 3, u"", u"Ho", 1},
      {"an empty text with nothing selected", u"Hero", 2, 2, u"", nothing_changes},
      // A line end in what comes in, from an assistive tool, an input
      // method, a key or a page's commit: the tail stays.
      {"LF mid-name: the tail stays", u"Hero", 2, 2, u"x\ny", u"Hexro", 3},
      {"CR LF mid-name", u"Hero", 2, 2, u"x\r\ny", u"Hexro", 3},
      {"NUL mid-name", u"Hero", 2, 2, std::u16string(u"x\0y", 3), u"Hexro", 3},
      {"line separator mid-name", u"Hero", 2, 2, u"x\u2028y", u"Hexro", 3},
      {"paragraph separator mid-name", u"Hero", 2, 2, u"x\u2029y", u"Hexro", 3},
      {"NEL mid-name", u"Hero", 2, 2, u"x\u0085y", u"Hexro", 3},
      {"a line end first changes nothing", u"Hero", 0, 0, u"\n", nothing_changes},
      {"a typed line separator changes nothing", u"Hero", 2, 2, u"\u2028", nothing_changes},
      {"a typed paragraph separator changes nothing", u"Hero", 2, 2, u"\u2029", nothing_changes},
      {"a typed NEL changes nothing", u"Hero", 2, 2, u"\u0085", nothing_changes},
      {"a line end over a selection keeps it", u"Hero", 1, 3, u"\u2028", nothing_changes},
      {"three dragged lines: the first that fits", u"Hero", 4, 4, u"First line of three\nSecond\nThird",
       u"HeroFirst line ", 15},
      {"TABs dropped", u"Ho", 1, 1, u"\te\tr\t", u"Hero", 3},
      {"DEL dropped", u"Ho", 1, 1, u"e\u007Fr", u"Hero", 3},
      {"DEL alone changes nothing", u"Hero", 4, 4, u"\u007F", nothing_changes},
      {"a byte order mark dropped, first or within", u"", 0, 0, u"\uFEFFHe\uFEFFro", u"Hero", 4},
      {"colour codes go in", u"Hero", 4, 4, u"\u0001\u000B\u000C\u001F", u"Hero\u0001\u000B\u000C\u001F", 8},
      {"pairs go in", u"ab", 1, 1, kGrin, u"a" + kGrin + u"b", 3},
      {"lone halves dropped", u"", 0, 0, u"a" + kLow + u"b" + kHigh + u"c", u"abc", 3},
      {"two high halves then a low: the second pair", u"", 0, 0, kHigh + kHigh + kLow, kGrin, 2},
      {"reversed halves: nothing", u"ab", 1, 1, kLow + kHigh, nothing_changes},
      {"a lone low half typed over a selection changes nothing", u"Hero", 1, 3, kLow, nothing_changes},
      // The limit, in whole characters, cuts what comes in, never the name.
      {"fifteen fit", u"", 0, 0, full, full, 15},
      {"the sixteenth unit cut", u"", 0, 0, full + u"p", full, 15},
      {"a pair after 14 units does not fit", u"abcdefghijklmn", 14, 14, kGrin, nothing_changes},
      {"a pair after 13 units fits", u"abcdefghijklm", 13, 13, kGrin, u"abcdefghijklm" + kGrin, 15},
      {"up to the first character that does not fit", u"abcdefghijklm", 13, 13, u"x" + kGrin + u"y",
       u"abcdefghijklmx", 14},
      {"typed into a full name: nothing", full, 5, 5, u"X", nothing_changes},
      {"typed over one selected unit of a full name", full, 5, 6, u"X", u"abcdeXghijklmno", 6},
      {"a pair over one selected unit of a full name: nothing", full, 5, 6, kGrin, nothing_changes},
      {"pairs in the tail count as two units", u"abcde" + kGrin + kGrin + kGrin + kGrin + kGrin, 5, 5, u"X",
       nothing_changes},
      {"pasted mid-name: what fits, the tail kept", u"abcdefghijklm", 5, 5, u"XYZ", u"abcdeXYfghijklm", 7},
      // The selection on whole characters.
      {"a caret inside a pair goes in after it", u"a" + kGrin, 2, 2, u"b", u"a" + kGrin + u"b", 4},
      {"a selection ending inside a pair takes the pair", u"a" + kGrin + u"b", 0, 2, u"x", u"xb", 1},
      {"a selection starting inside a pair takes the pair", u"a" + kGrin + u"b", 2, 4, u"x", u"ax", 2},
      {"a selection of a pair's low half takes the pair", u"a" + kGrin + u"b", 2, 3, u"x", u"axb", 2},
      {"a selection past the name is taken within it", u"Hero", 2, 9, u"x", u"Hex", 3},
      {"a caret past the name stands at its end", u"Her", 7, 7, u"o", u"Hero", 4},
      // A text set whole from outside: the rule with the name selected.
      {"a whole text replaced", u"Hero", 0, 4, u"Bob\tSmith\nnext", u"BobSmith", 8},
      {"a script's 24 units with a TAB", u"", 0, 0, u"abc\t0123456789ABCDEFGHIJ", u"abc0123456789AB", 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto insertion = InsertIntoName(c.name, c.anchor, c.caret, c.incoming);
    if (c.result == nothing_changes) {
      EXPECT_FALSE(insertion.has_value());
      continue;
    }
    ASSERT_TRUE(insertion.has_value());
    EXPECT_EQ(insertion->name, c.result);
    EXPECT_EQ(insertion->caret, c.caret_after);
    // The parts: the name around them untouched, what went in before the caret.
    EXPECT_EQ(c.name.substr(0, insertion->start) + insertion->text + c.name.substr(insertion->end),
              insertion->name);
    EXPECT_EQ(insertion->start + insertion->text.size(), insertion->caret);
  }
}

TEST(NameSetFromOutside, IsWhatTheRuleLetsInOfTheText) {
  EXPECT_EQ(NameSetFromOutside(u"Bob\tSmith\nnext"), u"BobSmith");
  EXPECT_EQ(NameSetFromOutside(u"abcdefghijklmnopqrst"), u"abcdefghijklmno");
  EXPECT_EQ(NameSetFromOutside(u"\nHero"), u"");
  EXPECT_EQ(NameSetFromOutside(u""), u"");
}

TEST(InsidePair, IsBetweenTheHalvesOnly) {
  const std::u16string text = u"a" + kGrin + kLow + u"b";
  const bool inside[] = {false, false, true, false, false, false};
  for (std::size_t at = 0; at < std::size(inside); ++at) EXPECT_EQ(InsidePair(text, at), inside[at]) << at;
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
