#include "ui/spoken_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/color_table.h"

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
    EXPECT_TRUE(HoldsColorCode(row.code));
  }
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

}  // namespace
}  // namespace kestrune::ui
