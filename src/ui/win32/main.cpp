// The Windows program's entry point: open the window, run its loop.
#include <windows.h>

#include <commctrl.h>

#include "error_report.h"
#include "error_text.h"
#include "main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  // Load system DLLs from the system folder only, never from beside the
  // program or the current folder.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  SetDllDirectoryW(L"");
  HeapSetInformation(nullptr, HeapEnableTerminationOnCorruption, nullptr, 0);

  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  try {
    kestrune::win32::MainWindow window(instance);
    window.Show(show_command);
    return kestrune::win32::RunMessageLoop(window);
  } catch (const std::exception& error) {
    kestrune::win32::ReportError(nullptr, error, kestrune::ui::kAfterFailedStart);
    return 1;
  }
}
