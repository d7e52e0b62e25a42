// The name operations' view of the Win32 controls and clipboard.
#pragma once

#include <windows.h>

#include "name_controls.h"

namespace kestrune::win32 {

// The text of any window, as the name operations read it.
std::u16string ReadWindowText(HWND control);

// The name box: an edit control whose text is the name.
class WindowNameBox final : public NameBox {
 public:
  explicit WindowNameBox(HWND control) : control_(control) {}
  std::u16string ReadName() override { return ReadWindowText(control_); }
  void WriteName(std::u16string_view name) override;

 private:
  HWND control_;
};

// The chooser: a combo box whose text names the colour.
class WindowChooser final : public ColorChooser {
 public:
  explicit WindowChooser(HWND control) : control_(control) {}
  std::u16string ReadChooserText() override { return ReadWindowText(control_); }

 private:
  HWND control_;
};

// The system clipboard, opened with the main window as its owner.
class Win32Clipboard final : public Clipboard {
 public:
  // Another program may hold the clipboard open for a moment: opening is
  // tried this often, this far apart, before it counts as failed.
  static constexpr int kOpenAttempts = 8;
  static constexpr DWORD kOpenRetryDelayMs = 50;

  explicit Win32Clipboard(HWND owner) : owner_(owner) {}
  std::unique_ptr<ClipboardSession> Open() override;

 private:
  HWND owner_;
};

}  // namespace kestrune::win32
