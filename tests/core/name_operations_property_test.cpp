// Add on random names and chooser texts: the result is always the name, or
// the name with the code appended and clipped, never longer than the limit,
// never splitting a surrogate pair the name did not already hold split.
#include <gtest/gtest.h>

#include <random>

#include "core/color_table.h"
#include "core/name_limit.h"
#include "core/name_operations.h"
#include "fake_controls.h"

namespace kestrune {
namespace {

bool IsHigh(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// Number of lone surrogates: halves not paired with their neighbour.
int LoneSurrogates(std::u16string_view s) {
  int lone = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsHigh(s[i]) && i + 1 < s.size() && IsLow(s[i + 1])) {
      ++i;
    } else if (IsHigh(s[i]) || IsLow(s[i])) {
      ++lone;
    }
  }
  return lone;
}

char16_t RandomUnit(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 5);
  switch (kind(rng)) {
    case 0: return static_cast<char16_t>(std::uniform_int_distribution<int>(0, 0x1F)(rng));
    case 1: return static_cast<char16_t>(std::uniform_int_distribution<int>(0xD800, 0xDBFF)(rng));
    case 2: return static_cast<char16_t>(std::uniform_int_distribution<int>(0xDC00, 0xDFFF)(rng));
    case 3: return static_cast<char16_t>(std::uniform_int_distribution<int>(0, 0xFFFF)(rng));
    default: return static_cast<char16_t>(std::uniform_int_distribution<int>(0x20, 0x7E)(rng));
  }
}

std::u16string RandomText(std::mt19937& rng, std::size_t max_len) {
  std::u16string s(std::uniform_int_distribution<std::size_t>(0, max_len)(rng), u' ');
  for (auto& u : s) u = RandomUnit(rng);
  return s;
}

TEST(AppendColorCodeProperty, ResultIsNameOrNamePlusCodeClipped) {
  std::mt19937 rng(20261218);
  const auto rows = ColorTable();
  for (int trial = 0; trial < 200000; ++trial) {
    testing::FakeSystem sys;
    sys.name = RandomText(rng, kNameMaxUnits);
    // Half the time a real label, else noise or a near miss.
    if (rng() % 2 == 0) {
      sys.chooser_text = rows[rng() % rows.size()].label;
    } else {
      sys.chooser_text = RandomText(rng, 20);
    }
    const std::u16string before = sys.name;
    testing::FakeChooser chooser{sys};
    testing::FakeNameBox box{sys};
    AppendColorCode(chooser, box);

    const std::u16string& after = sys.name;
    ASSERT_LE(after.size(), kNameMaxUnits);
    ASSERT_LE(LoneSurrogates(after), LoneSurrogates(before)) << "trial " << trial;
    const ColorEntry* entry = FindColorEntry(sys.chooser_text);
    if (entry == nullptr || entry->code.empty() || before.size() >= kNameMaxUnits) {
      ASSERT_EQ(after, before) << "trial " << trial;
    } else {
      ASSERT_EQ(after, before + std::u16string(entry->code)) << "trial " << trial;
    }
  }
}

TEST(ClipName, CutsAtTheLimitButNeverThroughAPair) {
  struct Case {
    std::u16string in, out;
  };
  const std::u16string thirteen(13, u'a');
  const std::u16string fourteen(14, u'a');
  const Case cases[] = {
      {u"", u""},
      {std::u16string(15, u'a'), std::u16string(15, u'a')},
      {std::u16string(16, u'a'), std::u16string(15, u'a')},
      {thirteen + u"\U0001F600", thirteen + u"\U0001F600"},  // pair ends at the limit
      {fourteen + u"\U0001F600", fourteen},                  // pair across the limit goes whole
      {fourteen + u"\U0001F600" + u"x", fourteen},           // pair across the limit goes whole
      {fourteen + u"\xD83D" + u"x", fourteen + u"\xD83D"},   // a lone high half the name held stays
      {std::u16string(15, u'a') + u"\xDE00", std::u16string(15, u'a')},  // low half past the limit just goes
  };
  for (const auto& c : cases) EXPECT_EQ(ClipName(c.in), c.out);
}

}  // namespace
}  // namespace kestrune
