// The colour table held against its rules, each stated here on its own
// rather than read back from the table.
#include "core/color_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kestrune {
namespace {

std::u16string Ascii(const char* s) {
  return {s, s + std::char_traits<char>::length(s)};
}

// Holds for 0 to 99 and keeps the leading zero: 7 gives "07", 25 gives "25".
std::u16string TwoDigits(int n) {
  return {static_cast<char16_t>(u'0' + n / 10), static_cast<char16_t>(u'0' + n % 10)};
}

// The code each position must carry, by the table's rule.
char16_t ExpectedCode(int position) {
  // Position 13 gives 14 and so steps over the carriage return, 25 gives 0x1A just as 10 does, and
  // 30 gives 0x1F. The caller must deal with position 9 itself, since it would fall through to 10,
  // a line feed.
  if (position <= 8) return static_cast<char16_t>(position);
  if (position == 10) return 0x1A;
  if (position == 11 || position == 12) return static_cast<char16_t>(position);
  return static_cast<char16_t>(position + 1);
}

TEST(ColorTable, HasThirtyRowsInPositionOrder) {
  const auto rows = ColorTable();
  ASSERT_EQ(rows.size(), 30u);
  // Index i holds position i + 1; the tests below that pick rows by index lean on this.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].position, static_cast<int>(i) + 1);
}

TEST(ColorTable, LabelsAreNumberFullStopSpaceAndPrintableName) {
  std::set<std::u16string_view> seen;
  for (const auto& row : ColorTable()) {
    const std::u16string prefix = TwoDigits(row.position) + u". ";
    // Strictly longer than the four-character prefix, so a bare number without a name fails. Being
    // fatal, it also keeps the reads below within the label.
    ASSERT_GT(row.label.size(), prefix.size()) << row.position;
    EXPECT_EQ(row.label.substr(0, prefix.size()), prefix) << row.position;
    for (char16_t c : row.label) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << row.position;
    EXPECT_NE(row.label.back(), u' ') << row.position;
    // The set refuses a label it already holds, and that refusal is what shows a duplicate.
    EXPECT_TRUE(seen.insert(row.label).second) << "duplicate label at " << row.position;
  }
}

TEST(ColorTable, CodesFollowTheRuleAndAvoidLineBreakingCharacters) {
  for (const auto& row : ColorTable()) {
    if (row.position == 9) {
      EXPECT_TRUE(row.code.empty()) << "grey has no code";
      continue;
    }
    // Fatal, because the next line reads the first unit.
    ASSERT_EQ(row.code.size(), 1u) << row.position;
    const char16_t code = row.code[0];
    EXPECT_EQ(code, ExpectedCode(row.position)) << row.position;
    EXPECT_GE(code, 0x01);
    EXPECT_LE(code, 0x1F);
    // The range check alone would let tab, line feed and carriage return through, as 9, 10 and 13
    // all lie between 1 and 31.
    for (char16_t forbidden : {u'\0', u'\t', u'\n', u'\r'}) EXPECT_NE(code, forbidden) << row.position;
  }
}

TEST(ColorTable, BrownAndLightBrownShareCodeAndSwatch) {
  const auto rows = ColorTable();
  // Indexes run one behind positions: rows[9] is position 10 and rows[24] is position 25.
  EXPECT_EQ(rows[9].code, u"\u001A");
  EXPECT_EQ(rows[24].code, rows[9].code);
  EXPECT_EQ(rows[9].swatch, (Rgb{112, 45, 7}));
  EXPECT_EQ(rows[24].swatch, rows[9].swatch);
}

TEST(ColorTable, LongestLabelIsAshYellowGreyWithNineteenCharacters) {
  const ColorEntry* longest = nullptr;
  for (const auto& row : ColorTable())
    if (longest == nullptr || row.label.size() > longest->label.size()) longest = &row;
  ASSERT_NE(longest, nullptr);
  EXPECT_EQ(longest->label, u"26. Ash Yellow Grey");
  EXPECT_EQ(longest->label.size(), 19u);
}

TEST(FindColorEntry, FindsOnlyAnExactLabel) {
  struct Case {
    const char* text;
    int position;  // 0: nothing found
  };
  const Case cases[] = {
      {"01. Bright White", 1},
      {"10. Brown", 10},
      {"25. Light Brown", 25},
      {"30. Orange", 30},
      {"12. Green", 12},
      {"01. bright white", 0},
      {"01. Bright White ", 0},
      {" 01. Bright White", 0},
      {"Bright White", 0},
      {"01. Bright", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    // The text is a temporary that is gone after this statement, while the entry found is still
    // read below, so the entry must not depend on it.
    const ColorEntry* found = FindColorEntry(Ascii(c.text));
    if (c.position == 0) {
      EXPECT_EQ(found, nullptr) << c.text;
    } else {
      ASSERT_NE(found, nullptr) << c.text;
      EXPECT_EQ(found->position, c.position) << c.text;
    }
  }
}

// The two ends of the range: the first row carries 0x01, and the last carries 30 + 1 = 31, which
// is 0x1F.
TEST(FindColorEntry, LowestAndHighestCodes) {
  EXPECT_EQ(FindColorEntry(u"01. Bright White")->code, u"\u0001");
  EXPECT_EQ(FindColorEntry(u"30. Orange")->code, u"\u001F");
}

}  // namespace
}  // namespace kestrune
