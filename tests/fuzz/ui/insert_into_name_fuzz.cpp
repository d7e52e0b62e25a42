// InsertIntoName, for any name, selection and text: the name before and
// after the selection stays as it was; what goes in is the start of the
// text's first line without TABs, DEL, U+FEFF and lone halves, as much of it in
// whole characters as fits beside the rest of the name; nothing is given
// back only when nothing changes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../fuzz_input.h"
#include "core/name_limit.h"
#include "ui/name_entry.h"

namespace kestrune::fuzz {
namespace {

constexpr bool EndsALine(char16_t unit) {
  return unit == u'\r' || unit == u'\n' || unit == u'\0' || unit == 0x0085 || unit == 0x2028 ||
         unit == 0x2029;
}

// The first line of `text` as it may go in, whatever the limit.
std::u16string Admissible(std::u16string_view text) {
  std::u16string kept;
  for (std::size_t i = 0; i < text.size() && !EndsALine(text[i]); ++i) {
    if (PairAt(text, i)) {
      kept.append(text.substr(i++, 2));
    } else if (text[i] != u'\t' && text[i] != 0x7F && text[i] != 0xFEFF && !IsHigh(text[i]) &&
               !IsLow(text[i])) {
      kept += text[i];
    }
  }
  return kept;
}

}  // namespace
}  // namespace kestrune::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrune::fuzz;
  constexpr std::size_t kLimit = kestrune::kNameMaxUnits;
  FuzzInput input(data, size);
  const std::size_t name_size = input.Number(1) % 24;
  const std::size_t anchor = input.Number(1) % 32;
  const std::size_t caret = input.Number(1) % 32;
  const std::u16string name = input.Units(name_size);
  const std::u16string incoming = input.Units();
  const auto insertion = kestrune::ui::InsertIntoName(name, anchor, caret, incoming);

  const std::size_t start = std::min({anchor, caret, name.size()});
  const std::size_t end = std::min(std::max(anchor, caret), name.size());
  const std::u16string admissible = Admissible(incoming);
  if (!insertion) {
    if (incoming.empty()) {
      Require(start == end, "an empty text deletes a selection");
      return 0;
    }
    // (A selection ending inside a pair is widened, which frees more room.)
    const std::size_t staying = name.size() - (end - start);
    Require(admissible.empty() || InsidePair(name, start) || InsidePair(name, end) ||
                staying + (PairAt(admissible, 0) ? 2 : 1) > kLimit,
            "nothing is given back only when nothing of the text fits");
    return 0;
  }
  const auto& in = *insertion;
  Require(in.start <= in.end && in.end <= name.size(), "the range replaced lies in the name");
  Require(!InsidePair(name, in.start) && !InsidePair(name, in.end), "the range replaced is whole characters");
  Require(in.start <= start + 1 && in.start + 1 >= start && in.end + 1 >= end && in.end <= end + 1,
          "the range replaced is the selection, widened to whole characters at most");
  Require(in.name == name.substr(0, in.start) + in.text + name.substr(in.end),
          "the name before and after the range stays as it was");
  Require(in.caret == in.start + in.text.size(), "the caret stands after what went in");
  Require(admissible.compare(0, in.text.size(), in.text) == 0, "what goes in is the start of the first line");
  const std::size_t staying = name.size() - (in.end - in.start);
  Require(in.text.empty() || staying + in.text.size() <= kLimit, "what goes in fits beside the rest");
  if (in.text.size() < admissible.size()) {
    const std::size_t next = PairAt(admissible, in.text.size()) ? 2 : 1;
    Require(staying + in.text.size() + next > kLimit, "the next character would not have fitted");
  }
  Require(!in.text.empty() || in.start < in.end, "a change that changes nothing is not given back");
  return 0;
}
