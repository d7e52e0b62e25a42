#include "ui/spoken_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/color_table.h"
#include "ui/name_entry.h"

namespace kestrune::ui {
namespace {

TEST(SpokenName, SaysEachCodeAsItsColorsLabel) {
  const struct {
    std::u16string name, spoken;
  } cases[] = {
      {u"", u""},
      {u"Bob", u"Bob"},
      {u"Bob\x02", u"Bob, then 02. Bright Red"},
      {u"\x05", u"05. Bright Blue"},
      {u"\x02"
       u"Bob",
       u"02. Bright Red, then Bob"},
      {u"Bob\x01\x02\x03", u"Bob, then 01. Bright White, then 02. Bright Red, then 03. Bright Green"},
      {u"A\x0B"
       u"B\x0C",
       u"A, then 11. Red, then B, then 12. Green"},
      // 10. Brown and 25. Light Brown share one code and one swatch: the first
      // row names it.
      {u"\x1A"
       u"x",
       u"10. Brown, then x"},
      {u"\x1B", u"26. Ash Yellow Grey"},
      // Tab is no colour's code: said as it is.
      {u"a\tb", u"a\tb"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpokenName(c.name), c.spoken) << std::string(c.name.begin(), c.name.end());
  EXPECT_TRUE(HoldsColorCode(u"Bob\x02"));
  EXPECT_FALSE(HoldsColorCode(u"Bob\t"));
}

TEST(SpokenName, KnowsEveryCodeOfTheTable) {
  for (const auto& row : ColorTable()) {
    if (row.code.empty()) continue;
    const ColorEntry* first = &row;
    for (const auto& earlier : ColorTable())
      if (earlier.code == row.code && earlier.position < first->position) first = &earlier;
    EXPECT_EQ(SpokenName(row.code), first->label);
    EXPECT_EQ(SpokenCode(row.code.front()), first->label);
    EXPECT_TRUE(HoldsColorCode(row.code));
  }
  for (const char16_t unit : std::u16string_view(u"B \t\x7f\xfffc"))
    EXPECT_TRUE(SpokenCode(unit).empty()) << static_cast<int>(unit);
}

TEST(StatusAfterClick, TellsWhatAddAndCopyNameDid) {
  using enum ClickAction;
  const struct {
    ClickAction action;
    std::u16string chooser, before, after, status;
  } cases[] = {
      {AddColorCode, u"02. Bright Red", u"Bob", u"Bob\x02", u"Added 02. Bright Red: 4 of 15 units used."},
      {AddColorCode, u"05. Bright Blue", u"", u"\x05", u"Added 05. Bright Blue: 1 of 15 units used."},
      {AddColorCode, u"02. Bright Red", u"abcdefghijklmno", u"abcdefghijklmno",
       u"Nothing added: the name is full, 15 of 15 units used."},
      {AddColorCode, u"02. bright red", u"Bob", u"Bob",
       u"Nothing added: \"02. bright red\" is not one of the color labels."},
      {AddColorCode, u"", u"Bob", u"Bob", u"Nothing added: the Color box is empty."},
      {AddColorCode, u"09. Grey", u"Bob", u"Bob", u"Nothing added: 09. Grey has no code."},
      {CopyName, u"02. Bright Red", u"Bob", u"Bob", u"Name copied."},
      {None, u"02. Bright Red", u"Bob", u"Bob", u""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StatusAfterClick(c.action, c.chooser, c.before, c.after), c.status)
        << std::string(c.chooser.begin(), c.chooser.end());
  EXPECT_EQ(NameFullStatus(u"abcdefghijklmno"), u"The name is full: 15 of 15 units used.");
}

// What the rule lets in decides: told only where the limit, not the rule's
// other refusals (a second line, a TAB), kept something out.
TEST(StoppedAtTheLimit, IsToldWhereTheLimitKeptPartOut) {
  const struct {
    std::u16string name;
    std::size_t anchor, caret;
    std::u16string offered;
    bool told;
  } cases[] = {
      {u"abcdefghijklmn", 14, 14, u"x", false},          // the last unit fits
      {u"abcdefghijklmno", 15, 15, u"x", true},          // typing at the limit
      {u"abcdefghijklm", 13, 13, u"xyz", true},          // a paste cut short
      {u"abcdefghijklm", 13, 13, u"xy", false},          // a paste that just fits
      {u"abcdefghijklmn", 14, 14, u"\U0001F600", true},  // no pair beside 14 units
      {u"abcdefghijklmno", 0, 15, u"Bob\x02", false},    // a selection replaced whole
      {u"Bob", 3, 3, u"a\tb\ncd", false},                // the rule's other refusals
      {u"abcdefghij", 10, 10, u"xy\tz", false},          // a TAB left out, room left
  };
  for (const auto& c : cases) {
    const auto insertion = InsertIntoName(c.name, c.anchor, c.caret, c.offered);
    const std::size_t went_in = insertion ? insertion->text.size() : 0;
    const std::size_t after = insertion ? insertion->name.size() : c.name.size();
    EXPECT_EQ(StoppedAtTheLimit(c.offered.size(), went_in, after), c.told)
        << std::string(c.offered.begin(), c.offered.end());
  }
}

}  // namespace
}  // namespace kestrune::ui
