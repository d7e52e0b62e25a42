// TextFromOutside keeps the first line of any text, without its TABs and
// lone surrogate halves, and nothing else: every other unit of that line,
// and every pair in it, in order; what it keeps it keeps again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../fuzz_input.h"
#include "ui/name_entry.h"

namespace kestrune::fuzz {
namespace {

constexpr bool EndsALine(char16_t unit) {
  return unit == u'\r' || unit == u'\n' || unit == u'\0' || unit == 0x0085 || unit == 0x2028 ||
         unit == 0x2029;
}

struct Counts {
  std::size_t plain = 0;  // neither TAB nor a half
  std::size_t pairs = 0;
};

Counts CountsOf(std::u16string_view text) {
  Counts counts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (PairAt(text, i)) {
      ++counts.pairs;
      ++i;
    } else if (text[i] != u'\t' && !IsHigh(text[i]) && !IsLow(text[i])) {
      ++counts.plain;
    }
  }
  return counts;
}

bool IsSubsequence(std::u16string_view part, std::u16string_view whole) {
  std::size_t at = 0;
  for (const char16_t unit : whole)
    if (at < part.size() && part[at] == unit) ++at;
  return at == part.size();
}

}  // namespace
}  // namespace kestrune::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrune::fuzz;
  FuzzInput input(data, size);
  const std::u16string text = input.Units();
  const std::u16string kept = kestrune::ui::TextFromOutside(text);

  std::size_t line_end = 0;
  while (line_end < text.size() && !EndsALine(text[line_end])) ++line_end;
  const std::u16string_view line(text.data(), line_end);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    Require(!EndsALine(kept[i]) && kept[i] != u'\t', "no line end and no TAB is kept");
    Require(!IsLow(kept[i]) || InsidePair(kept, i), "no lone low half is kept");
    Require(!IsHigh(kept[i]) || PairAt(kept, i), "no lone high half is kept");
  }
  Require(IsSubsequence(kept, line), "what is kept comes from the first line, in its order");
  const Counts in_line = CountsOf(line), in_kept = CountsOf(kept);
  Require(in_kept.plain == in_line.plain, "every unit of the first line but TABs and halves is kept");
  Require(in_kept.pairs == in_line.pairs, "every pair of the first line is kept");
  Require(kestrune::ui::TextFromOutside(kept) == kept, "what is kept is kept again");
  return 0;
}
