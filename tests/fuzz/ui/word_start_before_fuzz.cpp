// WordStartBefore goes back from the caret (the end, for a caret past it)
// over separators, then over one word: it stops at the start of the text
// or just after a separator, never between the halves of a pair.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../fuzz_input.h"
#include "ui/name_entry.h"

namespace {

// Spaces and control characters, the colour codes among them.
constexpr bool IsSeparator(char16_t unit) {
  return unit <= u' ';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrune::fuzz;
  FuzzInput input(data, size);
  const std::size_t caret = input.Number(1);
  const std::u16string text = input.Units();
  const std::size_t start = kestrune::ui::WordStartBefore(text, caret);
  const std::size_t from = caret < text.size() ? caret : text.size();

  Require(start <= from, "the deletion starts before the caret");
  std::size_t word_end = from;  // separators from here to the caret
  while (word_end > start && IsSeparator(text[word_end - 1])) --word_end;
  for (std::size_t i = start; i < word_end; ++i)
    Require(!IsSeparator(text[i]), "one word, then only separators, up to the caret");
  Require(start == 0 || (IsSeparator(text[start - 1]) && word_end > start),
          "it stops at the start of the text or after a separator, having taken a word");
  Require(!InsidePair(text, start), "a pair is never split");
  return 0;
}
