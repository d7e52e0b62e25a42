// The system clipboard. HeldClipboard is the one class of the program that
// opens it: Copy Name writes the name through it, the name box's paste
// reads through it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

// The core's interfaces, named by folder: this folder has a header of the
// same name.
#include "core/name_controls.h"

namespace kestrune::win32 {

// The clipboard held open for as long as the object lives.
class HeldClipboard final : public ClipboardSession {
 public:
  // Another program may hold the clipboard open for a moment: opening is
  // tried this often, this far apart, before it counts as failed.
  static constexpr int kOpenAttempts = 8;
  static constexpr DWORD kOpenRetryDelayMs = 50;

  // Opens the clipboard for `owner`, the window that owns what is put on
  // it. Throws PlatformError when it stays busy.
  explicit HeldClipboard(HWND owner);
  HeldClipboard(const HeldClipboard&) = delete;
  HeldClipboard& operator=(const HeldClipboard&) = delete;
  ~HeldClipboard() override;

  // The clipboard's plain text up to its terminator; empty when it holds
  // none.
  std::u16string ReadPlainText() const;
  void Empty() override;
  void SetPlainText(std::u16string_view text) override;
};

// The clipboard as Copy Name opens it, with the main window as the owner.
class Clipboard final : public kestrune::Clipboard {
 public:
  explicit Clipboard(HWND owner) : owner_(owner) {}
  std::unique_ptr<ClipboardSession> Open() override { return std::make_unique<HeldClipboard>(owner_); }

 private:
  HWND owner_;
};

}  // namespace kestrune::win32
