// The name operations' views of the Win32 controls.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The core's interfaces, named by folder: this file has the same name.
#include "core/name_controls.h"

namespace kestrune::win32 {

// The text of any window, as the name operations read it. Throws
// PlatformError.
std::u16string ReadWindowText(HWND control);

// The name box: an edit control whose text is the name.
class NameBox final : public kestrune::NameBox {
 public:
  explicit NameBox(HWND control) : control_(control) {}
  std::u16string ReadName() override { return ReadWindowText(control_); }
  void WriteName(std::u16string_view name) override;

 private:
  HWND control_;
};

// The chooser: a combo box whose text names the colour.
class ColorChooser final : public kestrune::ColorChooser {
 public:
  explicit ColorChooser(HWND control) : control_(control) {}
  std::u16string ReadChooserText() override { return ReadWindowText(control_); }

 private:
  HWND control_;
};

}  // namespace kestrune::win32
