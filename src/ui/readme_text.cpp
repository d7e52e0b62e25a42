/*
 * Turns the embedded UTF-8 bytes into UTF-16 while compiling, so the running program only hands
 * out a view of a constant array. One pass counts the units to size the array, and a second fills
 * it; both step by SequenceLength and must agree.
 */
#include "ui/readme_text.h"

#include <array>
#include <cstddef>

namespace kestrune::ui {
namespace {

// The bytes of assets/readme.txt (UTF-8, CR LF line ends), written out as a
// list of numbers by the build.
constexpr unsigned char kUtf8[] = {
#include "readme_text_bytes.inc"
};

// Expects the first byte of a well-formed sequence, since anything not matched earlier counts as
// four bytes.
constexpr std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return 4;
}

constexpr std::size_t Utf16Length() {
  std::size_t units = 0;
  for (std::size_t i = 0; i < sizeof kUtf8; i += SequenceLength(kUtf8[i]))
    units += SequenceLength(kUtf8[i]) == 4 ? 2u : 1u;
  return units;
}

constexpr auto Decode() {
  std::array<char16_t, Utf16Length()> out{};
  std::size_t o = 0;
  for (std::size_t i = 0; i < sizeof kUtf8;) {
    const std::size_t n = SequenceLength(kUtf8[i]);
    // The mask strips the length bits from the lead byte: for E2 82 AC, n is 3, the mask is 0x0F,
    // and the loop builds 0x20AC.
    char32_t c = n == 1 ? kUtf8[i] : kUtf8[i] & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (kUtf8[i + k] & 0x3Fu);
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600 after the subtraction, giving the pair D83D DE00.
      out[o++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out[o++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out[o++] = static_cast<char16_t>(c);
    }
    i += n;
  }
  return out;
}

constexpr auto kText = Decode();

}  // namespace

std::u16string_view ReadMeText() {
  return {kText.data(), kText.size()};
}

}  // namespace kestrune::ui
