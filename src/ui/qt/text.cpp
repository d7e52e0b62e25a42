/*
 * Copies UTF-16 units both ways with an explicit length, so zero units inside a text survive.
 */
#include "ui/qt/text.h"

namespace kestrune::qt {

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string ToU16String(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace kestrune::qt
