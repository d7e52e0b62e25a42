#include "ui/win32/name_controls.h"

#include "ui/win32/system_error.h"
#include "ui/win32/text.h"

namespace kestrune::win32 {
namespace {

// One place that makes the step's text, for both failures here.
[[noreturn, gnu::noinline]] void Fail(const char* step) {
  ThrowLastError(step);
}

}  // namespace

std::u16string ReadWindowText(HWND control) {
  SetLastError(ERROR_SUCCESS);
  // As GetWindowTextLengthW asks a window of this program.
  const auto length = static_cast<int>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
  // Windows' wide characters are the core's UTF-16 units; the string's own
  // terminator takes the one GetWindowTextW writes.
  std::u16string text(static_cast<std::size_t>(length), u'\0');
  int copied = 0;
  if (length > 0) {
    SetLastError(ERROR_SUCCESS);
    copied = GetWindowTextW(control, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  }
  if (copied == 0 && GetLastError() != ERROR_SUCCESS) Fail("Could not read the text of a control");
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

void NameBox::WriteName(std::u16string_view name) {
  if (!SetWindowTextW(control_, ToWide(name).c_str())) Fail("Could not write the name");
}

}  // namespace kestrune::win32
