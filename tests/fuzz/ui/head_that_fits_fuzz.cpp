// HeadThatFits keeps the longest start of the head that fits before the
// whole tail within the name's limit, never ending inside a pair; the head
// whole when everything fits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../fuzz_input.h"
#include "core/name_limit.h"
#include "ui/name_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrune::fuzz;
  constexpr std::size_t kLimit = kestrune::kNameMaxUnits;
  FuzzInput input(data, size);
  const std::size_t head_size = input.Number(1);
  const std::u16string units = input.Units();
  const std::u16string_view all(units);
  const std::u16string_view head = all.substr(0, head_size), tail = all.substr(head.size());
  const std::u16string_view kept = kestrune::ui::HeadThatFits(head, tail);

  Require(kept.data() == head.data() && kept.size() <= head.size(), "what is kept is a start of the head");
  if (head.size() + tail.size() <= kLimit)
    Require(kept.size() == head.size(), "the head is kept whole when it fits");
  Require(kept.empty() || kept.size() + tail.size() <= kLimit, "what is kept fits before the tail");
  Require(!InsidePair(head, kept.size()), "the head is never cut inside a pair");
  if (kept.size() < head.size()) {
    const std::size_t next = PairAt(head, kept.size()) ? 2 : 1;
    Require(kept.size() + next + tail.size() > kLimit,
            "the next character of the head would not have fitted");
  }
  return 0;
}
