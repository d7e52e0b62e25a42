// The name operations' views of the Qt widgets: the chooser and the name
// box as the core reads and writes them.
#pragma once

#include <string>
#include <string_view>

// The core's interfaces, named by folder: this file has the same name.
#include "core/name_controls.h"

class QComboBox;
class QLineEdit;

namespace kestrune::qt {

// The text typed into, or picked in, an editable combo box.
class ColorChooser final : public kestrune::ColorChooser {
 public:
  explicit ColorChooser(QComboBox& combo) : combo_(combo) {}
  std::u16string ReadChooserText() override;

 private:
  QComboBox& combo_;
};

class NameBox final : public kestrune::NameBox {
 public:
  explicit NameBox(QLineEdit& edit) : edit_(edit) {}
  std::u16string ReadName() override;
  // Throws PlatformError when the line edit would not hold the whole name.
  void WriteName(std::u16string_view name) override;

 private:
  QLineEdit& edit_;
};

}  // namespace kestrune::qt
