#include "name_controls.h"

#include "win32_error.h"

namespace kestrune::win32 {

std::u16string ReadWindowText(HWND control) {
  SetLastError(ERROR_SUCCESS);
  const int length = GetWindowTextLengthW(control);
  if (length == 0 && GetLastError() != ERROR_SUCCESS) ThrowLastError("Could not read the text of a control");
  // Windows' wide characters are the core's UTF-16 units.
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  SetLastError(ERROR_SUCCESS);
  const int copied = GetWindowTextW(control, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  if (copied == 0 && GetLastError() != ERROR_SUCCESS) ThrowLastError("Could not read the text of a control");
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

void NameBoxView::WriteName(std::u16string_view name) {
  if (!SetWindowTextW(control_, ToWide(name).c_str())) ThrowLastError("Could not write the name");
}

}  // namespace kestrune::win32
