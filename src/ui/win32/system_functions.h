// The functions of Windows versions after XP that the program uses. The
// program file imports none of them, so that it starts on Windows XP SP3
// and every later version: each is looked up when it is called, and its
// wrapper does what older systems offer instead where it is missing. Also
// the constants of those versions that the headers, set to Windows XP, hide.
#pragma once

#include <windows.h>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
// LoadLibraryExW's flag for the system folder alone (Windows 8, and 7 with
// update KB2533623); older systems refuse it.
#ifndef LOAD_LIBRARY_SEARCH_SYSTEM32
#define LOAD_LIBRARY_SEARCH_SYSTEM32 0x00000800
#endif

namespace kestrune::win32 {

// A function of a newer Windows: the system DLL that exports it, its name,
// and its type (the headers do not declare it for Windows XP).
template <typename Function>
struct NewerFunction {
  const wchar_t* module;
  const char* name;
};

// Every function the program looks up, with the first Windows that has it.
// The modules are ones the program imports, so they are always loaded.
// Windows 10 version 1607:
inline constexpr NewerFunction<UINT(WINAPI*)(HWND)> kGetDpiForWindow{L"user32.dll", "GetDpiForWindow"};
inline constexpr NewerFunction<UINT(WINAPI*)()> kGetDpiForSystem{L"user32.dll", "GetDpiForSystem"};
inline constexpr NewerFunction<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)> kAdjustWindowRectExForDpi{
    L"user32.dll", "AdjustWindowRectExForDpi"};
// Windows 8, and Windows 7 with update KB2533623:
inline constexpr NewerFunction<BOOL(WINAPI*)(DWORD)> kSetDefaultDllDirectories{L"kernel32.dll",
                                                                               "SetDefaultDllDirectories"};

// WM_GETDPISCALEDSIZE (Windows 10 version 1703), which the headers hide
// when they are set for older systems.
inline constexpr UINT kGetDpiScaledSize = 0x02E4;

// The address of an exported function of a loaded module; nullptr where
// this Windows has no such function.
FARPROC FindExport(const wchar_t* module, const char* name);

// The function, typed, or nullptr where this Windows lacks it.
template <typename Function>
Function Find(const NewerFunction<Function>& function) {
  // Through void (*)(), the one function type that converts to any other
  // without a warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(FindExport(function.module, function.name)));
}

// The resolution of the screen a window is on, in dots per inch. Before
// Windows 10 version 1607 the system's one resolution.
int DpiOfWindow(HWND window);
// The system's resolution, the one its stock fonts are made for.
int DpiOfSystem();
// Grows a client rectangle to the window rectangle for the style, with the
// window frame at a resolution. Before Windows 10 version 1607 the frame is
// the system's, which is also what those systems draw. Throws PlatformError.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD ex_style, int dpi);
// Makes later DLL loads search the system folder only (Windows 8 and later,
// 7 with its update), or at least not the current folder (XP SP1 and later).
void LoadDllsFromSystemFolderOnly();

}  // namespace kestrune::win32
