#include "core/color_table.h"

#include <algorithm>
#include <array>

namespace kestrune {
namespace {

// Codes U+0009, U+000A and U+000D are never used: tab, line feed and carriage
// return cannot travel safely inside one line of a configuration file. Those
// three are the only codes no other colour uses, so grey has no code of its
// own and adds nothing (see the README).
constexpr std::array<ColorEntry, kColorCount> kRows{{
    {1, u"01. Bright White", u"\u0001", {255, 255, 255}},
    {2, u"02. Bright Red", u"\u0002", {255, 0, 0}},
    {3, u"03. Bright Green", u"\u0003", {0, 255, 0}},
    {4, u"04. Bright Yellow", u"\u0004", {255, 255, 0}},
    {5, u"05. Bright Blue", u"\u0005", {0, 0, 255}},
    {6, u"06. Pink", u"\u0006", {255, 0, 255}},
    {7, u"07. Bight Blue", u"\u0007", {0, 255, 255}},
    {8, u"08. Black", u"\u0008", {0, 0, 0}},
    {9, u"09. Grey", u"", {127, 127, 127}},
    {10, u"10. Brown", u"\u001A", {112, 45, 7}},
    {11, u"11. Red", u"\u000B", {127, 0, 0}},
    {12, u"12. Green", u"\u000C", {0, 127, 0}},
    {13, u"13. Yellow Green", u"\u000E", {127, 127, 0}},
    {14, u"14. Blue", u"\u000F", {0, 0, 127}},
    {15, u"15. Yellow Grey", u"\u0010", {86, 77, 40}},
    {16, u"16. Green Grey", u"\u0011", {76, 94, 54}},
    {17, u"17. Aqua Grey", u"\u0012", {55, 111, 101}},
    {18, u"18. Navy Blue", u"\u0013", {0, 85, 114}},
    {19, u"19. Purple Grey", u"\u0014", {84, 100, 126}},
    {20, u"20. Dark Purple", u"\u0015", {30, 42, 99}},
    {21, u"21. Purple", u"\u0016", {102, 9, 123}},
    {22, u"22. Ash Purple", u"\u0017", {112, 94, 97}},
    {23, u"23. Red Purple", u"\u0018", {152, 0, 83}},
    {24, u"24. Brick Red", u"\u0019", {150, 0, 24}},
    {25, u"25. Light Brown", u"\u001A", {112, 45, 7}},
    {26, u"26. Ash Yellow Grey", u"\u001B", {84, 73, 42}},
    {27, u"27. Light Aqua", u"\u001C", {97, 169, 151}},
    {28, u"28. Grey Orange", u"\u001D", {203, 143, 57}},
    {29, u"29. Light Orange", u"\u001E", {207, 131, 22}},
    {30, u"30. Orange", u"\u001F", {255, 128, 32}},
}};

// A row added without raising kColorCount does not compile (too many
// initializers); one too few would leave an empty row at the end.
constexpr bool EachRowAtItsPositionAndLabelled() {
  for (std::size_t i = 0; i < kRows.size(); ++i)
    if (kRows[i].position != static_cast<int>(i) + 1 || kRows[i].label.empty()) return false;
  return true;
}
static_assert(EachRowAtItsPositionAndLabelled(), "kColorCount must be the number of rows, numbered 1, 2, ...");

}  // namespace

std::span<const ColorEntry, kColorCount> ColorTable() {
  return kRows;
}

const ColorEntry* FindColorEntry(std::u16string_view text) {
  // std::find_if rather than std::ranges::find, which the WebAssembly
  // build's C++ library (LLVM 14's) does not have yet.
  const auto* found =
      std::find_if(kRows.begin(), kRows.end(), [text](const ColorEntry& row) { return row.label == text; });
  return found == kRows.end() ? nullptr : found;
}

}  // namespace kestrune
