/*
 * Multiplies sizes with the compiler's overflow-reporting builtin; both overloads leave through
 * one throwing helper, so a wrapped product never reaches the caller.
 */
#include "core/checked_size.h"

namespace kestrune {
namespace {

[[noreturn]] void ThrowTooLarge(const char* what) {
  throw SizeError("Could not make " + std::string(what) + ": its size is more than the program can hold");
}

}  // namespace

std::size_t CheckedProduct(std::size_t a, std::size_t b, const char* what) {
  std::size_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) ThrowTooLarge(what);
  return product;
}

int CheckedProduct(int a, int b, const char* what) {
  int product = 0;
  // The sign tests catch what the overflow test cannot: -2 times -3 gives 6 without overflowing.
  if (a < 0 || b < 0 || __builtin_mul_overflow(a, b, &product)) ThrowTooLarge(what);
  return product;
}

}  // namespace kestrune
