// The name operations' view of the Qt widgets and the desktop's clipboard.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "name_controls.h"

class QComboBox;
class QLineEdit;

namespace kestrune::qt {

QString ToQString(std::u16string_view text);
std::u16string ToU16String(const QString& text);

// The text typed into, or picked in, an editable combo box.
class ComboBoxChooser final : public ColorChooser {
 public:
  explicit ComboBoxChooser(QComboBox& combo) : combo_(combo) {}
  std::u16string ReadChooserText() override;

 private:
  QComboBox& combo_;
};

class LineEditNameBox final : public NameBox {
 public:
  explicit LineEditNameBox(QLineEdit& edit) : edit_(edit) {}
  std::u16string ReadName() override;
  // Throws PlatformError when the line edit would not hold the whole name.
  void WriteName(std::u16string_view name) override;

 private:
  QLineEdit& edit_;
};

// The desktop's clipboard (not the X11 primary selection). Needs a running
// QGuiApplication; without one, opening throws PlatformError.
class SystemClipboard final : public Clipboard {
 public:
  std::unique_ptr<ClipboardSession> Open() override;
};

}  // namespace kestrune::qt
