// CheckedProduct gives the exact product, or throws a SizeError that names
// what was to be made: for sizes when the product does not fit, for ints
// also when an operand is negative.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "../fuzz_input.h"
#include "core/checked_size.h"

namespace {

constexpr const char* kWhat = "a picture";

// It is enough that the phrase occurs somewhere in the message, so the wording around it may
// change freely.
bool NamesWhat(const kestrune::SizeError& error) {
  return std::strstr(error.what(), kWhat) != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrune::fuzz;
  FuzzInput input(data, size);
  // Number gives zero once the bytes run out, so short inputs exercise zero operands.
  const auto a = static_cast<std::size_t>(input.Number(sizeof(std::size_t)));
  const auto b = static_cast<std::size_t>(input.Number(sizeof(std::size_t)));
  // Two 64-bit operands always fit a 128-bit product, so this reference cannot wrap the way a
  // size_t product would.
  const unsigned __int128 exact = static_cast<unsigned __int128>(a) * b;
  try {
    const std::size_t product = kestrune::CheckedProduct(a, b, kWhat);
    // A broken contract aborts rather than throws, so the handler below sees only what
    // CheckedProduct threw.
    Require(exact <= SIZE_MAX && product == exact, "a size product that fits is exact");
  } catch (const kestrune::SizeError& error) {
    Require(exact > SIZE_MAX, "a size product throws only when it does not fit");
    Require(NamesWhat(error), "the failure names what was to be made");
  }

  const auto i = static_cast<int>(static_cast<std::int32_t>(input.Number(4)));
  const auto j = static_cast<int>(static_cast<std::int32_t>(input.Number(4)));
  const std::int64_t exact_int = static_cast<std::int64_t>(i) * j;
  // The sign is tested apart from the product: -1 times -1 gives 1, which fits, yet must be
  // refused. At the upper edge 46340 squared is 2147395600 and fits, while 46341 squared is
  // 2147488281 and must throw.
  const bool makes_sense = i >= 0 && j >= 0 && exact_int <= INT_MAX;
  try {
    const int product = kestrune::CheckedProduct(i, j, kWhat);
    Require(makes_sense && product == exact_int, "an int product of sizes that fits is exact");
  } catch (const kestrune::SizeError& error) {
    Require(!makes_sense, "an int product throws only for a negative operand or when it does not fit");
    Require(NamesWhat(error), "the failure names what was to be made");
  }
  return 0;
}
