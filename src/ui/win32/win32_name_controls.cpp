/*
 * Reads and writes the text of controls and puts text on the system clipboard through Win32 calls,
 * raising failed reads, writes and opens as exceptions. Win32Clipboard::Open returns a session
 * that stands for the open clipboard, and destroying the session closes it. Within a session,
 * Empty comes before SetPlainText, because emptying is what makes the opening window the
 * clipboard's owner.
 */
#include "win32_name_controls.h"

#include <cstring>

#include "system_error.h"
#include "text.h"

namespace kestrune::win32 {
namespace {

struct GlobalFreer {
  void operator()(HGLOBAL memory) const noexcept { GlobalFree(memory); }
};
using UniqueGlobal = std::unique_ptr<std::remove_pointer_t<HGLOBAL>, GlobalFreer>;

class OpenClipboardSession final : public ClipboardSession {
 public:
  OpenClipboardSession() = default;
  OpenClipboardSession(const OpenClipboardSession&) = delete;
  OpenClipboardSession& operator=(const OpenClipboardSession&) = delete;
  ~OpenClipboardSession() override { CloseClipboard(); }

  void Empty() override {
    if (!EmptyClipboard()) ThrowLastError("Could not empty the clipboard");
  }

  void SetPlainText(std::u16string_view text) override {
    // Room for the terminator as well: a name of three units takes (3 + 1) * 2 = 8 bytes, an empty
    // one 2.
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) ThrowLastError("Could not reserve memory for the clipboard");
    void* target = GlobalLock(memory.get());
    if (target == nullptr) ThrowLastError("Could not reserve memory for the clipboard");
    std::memcpy(target, text.data(), text.size() * sizeof(char16_t));
    static_cast<char16_t*>(target)[text.size()] = u'\0';
    GlobalUnlock(memory.get());
    // Windows offers the ANSI and OEM text forms from the Unicode one itself.
    if (SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr)
      ThrowLastError("Could not put the name on the clipboard");
    memory.release();  // the clipboard owns it now
  }
};

}  // namespace

std::u16string ReadWindowText(HWND control) {
  // Zero means both an empty text and a failure, so a stale error left here would turn an empty
  // control into an exception.
  SetLastError(ERROR_SUCCESS);
  const int length = GetWindowTextLengthW(control);
  if (length == 0 && GetLastError() != ERROR_SUCCESS) ThrowLastError("Could not read the text of a control");
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SetLastError(ERROR_SUCCESS);
  const int copied = GetWindowTextW(control, text.data(), length + 1);
  if (copied == 0 && GetLastError() != ERROR_SUCCESS) ThrowLastError("Could not read the text of a control");
  // Keeps the units really copied, which may be fewer than the length reported, and drops the
  // terminator's place.
  text.resize(static_cast<std::size_t>(copied));
  return FromWide(text);
}

void WindowNameBox::WriteName(std::u16string_view name) {
  if (!SetWindowTextW(control_, ToWide(name).c_str())) ThrowLastError("Could not write the name");
}

std::unique_ptr<ClipboardSession> Win32Clipboard::Open() {
  for (int attempt = 1;; ++attempt) {
    if (OpenClipboard(owner_)) return std::make_unique<OpenClipboardSession>();
    // Tested before the pause, so the eighth failure throws at once, after seven pauses or about
    // 350 ms, with OpenClipboard's error still current.
    if (attempt == kOpenAttempts) ThrowLastError("Could not open the clipboard");
    Sleep(kOpenRetryDelayMs);
  }
}

}  // namespace kestrune::win32
