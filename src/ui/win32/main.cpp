// The Windows program's entry point: open the window, run its loop.
#include <windows.h>

#include <commctrl.h>

#include "error_report.h"
#include "error_text.h"
#include "main_window.h"
#include "system_functions.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  // Load DLLs from the system folder only where Windows offers that, and
  // never from the current folder.
  kestrune::win32::LoadDllsFromSystemFolderOnly();
  // Windows XP does not know this setting and refuses it; later ones end
  // the program when its heap is found corrupted.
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
