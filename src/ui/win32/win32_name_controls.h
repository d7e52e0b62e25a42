// The name operations' view of the Win32 controls and clipboard.
#pragma once

#include <windows.h>

#include "name_controls.h"

namespace kestrune::win32 {

// Reads and writes the text of any window: the name box and the chooser.
class WindowText final : public NameBox, public ColorChooser {
 public:
  explicit WindowText(HWND control) : control_(control) {}
  std::u16string ReadName() override { return Read(); }
  void WriteName(std::u16string_view name) override;
  std::u16string ReadChooserText() override { return Read(); }

 private:
  std::u16string Read();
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
