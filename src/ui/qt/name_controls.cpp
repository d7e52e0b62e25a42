/*
 * Passes text between Qt widgets and the core as UTF-16, reading the widget afresh on each call
 * and keeping no copy.
 */
#include "ui/qt/name_controls.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/platform_error.h"
#include "ui/qt/text.h"

namespace kestrune::qt {

std::u16string ColorChooser::ReadChooserText() {
  return ToU16String(combo_.currentText());
}

std::u16string NameBox::ReadName() {
  return ToU16String(edit_.text());
}

void NameBox::WriteName(std::u16string_view name) {
  const QString wanted = ToQString(name);
  edit_.setText(wanted);
  // setText reports nothing back, and a validator or length limit may alter the text, so it is
  // read again.
  if (edit_.text() != wanted)
    throw PlatformError("Could not write the name", "The name box did not keep the name as it was written.",
                        0);
}

}  // namespace kestrune::qt
