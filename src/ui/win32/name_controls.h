// The name operations' views of the Win32 controls.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The core's interfaces; a plain "name_controls.h" here would be this file.
#include "../../core/name_controls.h"

namespace kestrune::win32 {

// The text of any window, as the name operations read it. Throws
// PlatformError.
std::u16string ReadWindowText(HWND control);

// The name box: an edit control whose text is the name.
class NameBoxView final : public NameBox {
 public:
  explicit NameBoxView(HWND control) : control_(control) {}
  std::u16string ReadName() override { return ReadWindowText(control_); }
  void WriteName(std::u16string_view name) override;

 private:
  HWND control_;
};

// The chooser: a combo box whose text names the colour.
class ChooserView final : public ColorChooser {
 public:
  explicit ChooserView(HWND control) : control_(control) {}
  std::u16string ReadChooserText() override { return ReadWindowText(control_); }

 private:
  HWND control_;
};

}  // namespace kestrune::win32
