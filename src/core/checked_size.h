// Sizes of pictures and buffers, computed so that they cannot wrap: a size
// too large to hold is a failure that names itself, never a smaller buffer
// that is then written past its end.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

namespace kestrune {

class SizeError : public std::exception {
 public:
  explicit SizeError(std::string what) : what_(std::move(what)) {}
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  std::string what_;
};

// a * b, or SizeError saying that `what` of that size cannot be made: when
// the product does not fit, and for ints also when a or b is negative.
std::size_t CheckedProduct(std::size_t a, std::size_t b, const char* what);
int CheckedProduct(int a, int b, const char* what);

}  // namespace kestrune
