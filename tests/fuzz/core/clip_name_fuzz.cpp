// ClipName keeps a name within the limit whole; of a longer one the first
// kNameMaxUnits units, one fewer when a pair would stand across the limit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../fuzz_input.h"
#include "core/name_limit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrune::fuzz;
  constexpr std::size_t kLimit = kestrune::kNameMaxUnits;
  FuzzInput input(data, size);
  const std::u16string name = input.Units();
  const std::u16string_view kept = kestrune::ClipName(name);

  Require(kept.data() == name.data() && kept.size() <= name.size(), "what is kept is a start of the name");
  Require(kept.size() <= kLimit, "what is kept is within the limit");
  Require(!InsidePair(name, kept.size()), "a pair is never cut");
  if (name.size() <= kLimit)
    Require(kept.size() == name.size(), "a name within the limit is kept whole");
  else
    Require(kept.size() == (InsidePair(name, kLimit) ? kLimit - 1 : kLimit),
            "as much is kept as the limit allows");
  return 0;
}
