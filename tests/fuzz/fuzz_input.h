// What the fuzz targets share: the fuzzer's bytes read as the texts and
// numbers a target takes, and a breach of a contract that ends the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kestrune::fuzz {

constexpr bool IsHigh(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLow(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}
// Whether a surrogate pair starts at `at`.
inline bool PairAt(std::u16string_view text, std::size_t at) {
  return at + 1 < text.size() && IsHigh(text[at]) && IsLow(text[at + 1]);
}
// Whether `at` stands between the halves of a pair.
inline bool InsidePair(std::u16string_view text, std::size_t at) {
  return at > 0 && PairAt(text, at - 1);
}

// Ends the run when `kept` is false: libFuzzer keeps the input that did it.
inline void Require(bool kept, const char* contract) {
  if (kept) return;
  std::fprintf(stderr, "contract broken: %s\n", contract);
  std::abort();
}

// The fuzzer's bytes, taken from the front as the target needs them.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // A number from the next `bytes` bytes (zero where they run out).
  std::uint64_t Number(std::size_t bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes && used_ < size_; ++i) value = value << 8 | data_[used_++];
    return value;
  }

  // UTF-16 units, two bytes each, from what is left or the next `units`.
  std::u16string Units(std::size_t units = SIZE_MAX) {
    std::u16string text;
    while (text.size() < units && used_ + 1 < size_) {
      text += static_cast<char16_t>(data_[used_] | data_[used_ + 1] << 8);
      used_ += 2;
    }
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t used_ = 0;
};

}  // namespace kestrune::fuzz
