// The floors of the start-up benchmark: the least a Win32 program does to
// show a window, built three ways: plain; with the program's manifest and
// Common Controls 6 loaded, as every visual-styles program has them; and
// with that and one line of text in one of the program's fonts (Arial 8.25
// point bold) on a label, so that loading a font and drawing text with it
// are paid as the program pays them. Each ends once its window is painted.
#include <windows.h>

#ifdef BARE_WINDOW_WITH_COMMON_CONTROLS
#include <commctrl.h>
#endif

#include "first_paint_probe.h"
#include "ui/win32/gdi_objects.h"

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

#ifdef BARE_WINDOW_WITH_TEXT
kestrune::win32::UniqueFont MakeArialBold() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  LOGFONTW description{};
  description.lfHeight = -MulDiv(825, dpi, 7200);
  description.lfWeight = FW_BOLD;
  description.lfCharSet = DEFAULT_CHARSET;
  lstrcpyW(description.lfFaceName, L"Arial");
  return kestrune::win32::UniqueFont(CreateFontIndirectW(&description));
}
#endif

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
#ifdef BARE_WINDOW_WITH_COMMON_CONTROLS
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
#endif
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.lpszClassName = L"BareWindow";
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassExW(&window_class);
  HWND window = CreateWindowExW(0, L"BareWindow", L"Bare Window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 480, 320, nullptr, nullptr, instance, nullptr);
#ifdef BARE_WINDOW_WITH_TEXT
  const kestrune::win32::UniqueFont font = MakeArialBold();
  HWND label = CreateWindowExW(0, L"STATIC", L"Kestrune [~] Color Name Maker", WS_CHILD | WS_VISIBLE, 16, 16,
                               300, 20, window, nullptr, instance, nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
#endif
  kestrune::bench::FirstPaintProbe probe(window);
  ShowWindow(window, show_command);
  UpdateWindow(window);
  probe.DispatchUntilPainted([](MSG&) { return false; });
  probe.ReportAndExit();
}
