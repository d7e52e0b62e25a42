#include "ui/win32/clipboard.h"

#include <cstring>
#include <type_traits>

#include "ui/win32/system_error.h"

namespace kestrune::win32 {
namespace {

struct GlobalFreer {
  void operator()(HGLOBAL memory) const noexcept { GlobalFree(memory); }
};
using UniqueGlobal = std::unique_ptr<std::remove_pointer_t<HGLOBAL>, GlobalFreer>;

// One place that makes the step's text, for every failure here.
[[noreturn, gnu::noinline]] void Fail(const char* step) {
  ThrowLastError(step);
}

}  // namespace

HeldClipboard::HeldClipboard(HWND owner) {
  for (int attempt = 1; !OpenClipboard(owner); ++attempt) {
    if (attempt == kOpenAttempts) Fail("Could not open the clipboard");
    Sleep(kOpenRetryDelayMs);
  }
}

HeldClipboard::~HeldClipboard() {
  CloseClipboard();
}

std::u16string HeldClipboard::ReadPlainText() const {
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (data == nullptr) return {};
  const auto* units = static_cast<const char16_t*>(GlobalLock(data));
  if (units == nullptr) Fail("Could not read the clipboard");
  // The text ends at its terminator, or at the end of the memory holding it.
  const std::size_t room = GlobalSize(data) / sizeof(char16_t);
  std::size_t length = 0;
  while (length < room && units[length] != u'\0') ++length;
  std::u16string text(units, length);
  GlobalUnlock(data);
  return text;
}

void HeldClipboard::Empty() {
  if (!EmptyClipboard()) Fail("Could not empty the clipboard");
}

void HeldClipboard::SetPlainText(std::u16string_view text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
  UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
  void* target = memory ? GlobalLock(memory.get()) : nullptr;
  if (target == nullptr) Fail("Could not reserve memory for the clipboard");
  std::memcpy(target, text.data(), text.size() * sizeof(char16_t));
  static_cast<char16_t*>(target)[text.size()] = u'\0';
  GlobalUnlock(memory.get());
  // Windows offers the ANSI and OEM text forms from the Unicode one itself.
  if (SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr)
    Fail("Could not put the name on the clipboard");
  memory.release();  // the clipboard owns it now
}

}  // namespace kestrune::win32
