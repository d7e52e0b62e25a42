/*
 * Turns UTF-16 text into UTF-8 and then, byte by byte, into HTML text, the UTF-16 overload of the
 * escaping going through both steps.
 */
#include "html.h"

#include "core/name_limit.h"

namespace kestrune::web {

std::string Utf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A pair becomes one code point, and the extra step of i keeps its low half from being written
    // again: D83D DE00 gives 0xF400 + 0x200 + 0x10000 = 0x1F600.
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // U+20AC, for one, becomes E2 82 AC.
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string Escaped(std::string_view utf8) {
  std::string out;
  // Bytes of multi-byte characters are 0x80 or above, so none matches a case. One pass keeps the &
  // of a written entity from being escaped again.
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Escaped(std::u16string_view text) {
  return Escaped(Utf8(text));
}

}  // namespace kestrune::web
