// Text between the core's UTF-16 strings and Qt's, unit for unit: nothing
// is normalised, replaced or dropped on the way.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kestrune::qt {

QString ToQString(std::u16string_view text);
std::u16string ToU16String(const QString& text);

}  // namespace kestrune::qt
