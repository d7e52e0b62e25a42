#include "name_controls.h"

#include "win32_error.h"

namespace kestrune::win32 {

std::u16string ReadWindowText(HWND control) {
  SetLastError(ERROR_SUCCESS);
  const int length = GetWindowTextLengthW(control);
  if (length == 0 && GetLastError() != ERROR_SUCCESS) ThrowLastError("Could not read the text of a control");
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SetLastError(ERROR_SUCCESS);
  const int copied = GetWindowTextW(control, text.data(), length + 1);
  if (copied == 0 && GetLastError() != ERROR_SUCCESS) ThrowLastError("Could not read the text of a control");
  text.resize(static_cast<std::size_t>(copied));
  return FromWide(text);
}

void NameBoxView::WriteName(std::u16string_view name) {
  if (!SetWindowTextW(control_, ToWide(name).c_str())) ThrowLastError("Could not write the name");
}

}  // namespace kestrune::win32
