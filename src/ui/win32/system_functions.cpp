#include "ui/win32/system_functions.h"

#include "ui/twips.h"
#include "ui/win32/system_error.h"

namespace kestrune::win32 {
namespace {

// The screen's device context for as long as it is read.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  ~ScreenDc() {
    if (dc_ != nullptr) ReleaseDC(nullptr, dc_);
  }
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

int ScreenDpi() {
  const ScreenDc screen;
  const int dpi = screen.get() != nullptr ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
  return dpi > 0 ? dpi : kReferenceDpi;
}

#ifdef KESTRUNE_TEST_SWITCHES
// The test build can play a Windows that has none of the newer functions,
// so that the tests run the fallbacks too. The program as shipped is built
// without this.
bool NewerFunctionsHidden() {
  return GetEnvironmentVariableW(L"KESTRUNE_TEST_WITHOUT_NEWER_FUNCTIONS", nullptr, 0) != 0;
}
#else
constexpr bool NewerFunctionsHidden() {
  return false;
}
#endif

}  // namespace

FARPROC FindExport(const wchar_t* module, const char* name) {
  if (NewerFunctionsHidden()) return nullptr;
  const HMODULE loaded = GetModuleHandleW(module);
  return loaded != nullptr ? GetProcAddress(loaded, name) : nullptr;
}

int DpiOfWindow(HWND window) {
  if (const auto get_dpi_for_window = Find(kGetDpiForWindow))
    if (const UINT dpi = get_dpi_for_window(window); dpi != 0) return static_cast<int>(dpi);
  return ScreenDpi();
}

int DpiOfSystem() {
  if (const auto get_dpi_for_system = Find(kGetDpiForSystem)) return static_cast<int>(get_dpi_for_system());
  return ScreenDpi();
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD ex_style, int dpi) {
  const auto adjust_for_dpi = Find(kAdjustWindowRectExForDpi);
  const BOOL adjusted = adjust_for_dpi != nullptr
                            ? adjust_for_dpi(&rect, style, FALSE, ex_style, static_cast<UINT>(dpi))
                            : AdjustWindowRectEx(&rect, style, FALSE, ex_style);
  if (!adjusted) ThrowLastError("Could not work out the window's size");
}

void LoadDllsFromSystemFolderOnly() {
  // Hardening only: where neither call works there is nothing better to do,
  // and the program runs on.
  if (const auto set_default_dll_directories = Find(kSetDefaultDllDirectories))
    if (set_default_dll_directories(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
  SetDllDirectoryW(L"");
}

}  // namespace kestrune::win32
