#include "ui/win32/icons.h"

#include <string>
#include <utility>

#include "ui/win32/error_report.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/system_error.h"
#include "ui/win32/system_functions.h"
#include "ui/win32/text.h"

namespace kestrune::win32 {
namespace {

// The program icon in the size Windows shows it at `dpi`: the system's
// size for icons (`metric`), scaled from the system's resolution.
UniqueIcon LoadProgramIcon(HINSTANCE instance, int metric, int dpi) {
  const int size = MulDiv(GetSystemMetrics(metric), dpi, DpiOfSystem());
  UniqueIcon icon(
      static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON, size, size, 0)));
  if (!icon) ThrowLastError("Could not load the program icon in " + Decimal(size) + " pixels");
  return icon;
}

}  // namespace

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC window_proc) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = window_proc;
  window_class.cbWndExtra = kOpenReportBytes;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = name;
  window_class.hIcon =
      static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  window_class.hIconSm =
      static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  if (RegisterClassExW(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    ThrowLastError("Could not register the main window's class");
}

WindowIcons LoadWindowIcons(HINSTANCE instance, int dpi) {
  // At the system's resolution the window class's icons are the ones the
  // window needs: none of its own is loaded or set.
  if (dpi == DpiOfSystem()) return {};
  return {LoadProgramIcon(instance, SM_CXICON, dpi), LoadProgramIcon(instance, SM_CXSMICON, dpi)};
}

void ShowWindowIcons(HWND window, WindowIcons& shown, WindowIcons next) {
  // Without icons of its own (none given, or none any more) the window
  // shows its class's.
  if (next.big || shown.big)
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(next.big.get()));
  if (next.small || shown.small)
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(next.small.get()));
  // The old icons go only now that the window no longer shows them.
  shown = std::move(next);
}

}  // namespace kestrune::win32
