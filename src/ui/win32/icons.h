// The window's icons: the window class, which carries the program icon in
// the system's sizes, and the icons the window shows at another resolution.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace kestrune::win32 {

struct IconDestroyer {
  void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};

using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

// The icons a window shows in place of its class's, owned here.
struct WindowIcons {
  UniqueIcon big;    // title bar and Alt+Tab
  UniqueIcon small;  // title bar and taskbar
};

// Registers the window class `name`, with the program icon in the system's
// sizes, unless it is registered already. Throws PlatformError.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC window_proc);

// The program icon in the sizes Windows shows it at `dpi`; none at the
// system's resolution, where the window class's serve. Throws
// PlatformError.
WindowIcons LoadWindowIcons(HINSTANCE instance, int dpi);

// Gives `window` the icons `next` (its class's where it has none) and keeps
// them in `shown`, letting the ones they replace go.
void ShowWindowIcons(HWND window, WindowIcons& shown, WindowIcons next);

}  // namespace kestrune::win32
