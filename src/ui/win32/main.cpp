// The Windows program's entry point: open the window, run its loop.
#include <windows.h>

#include "ui/error_text.h"
#include "ui/win32/error_report.h"
#include "ui/win32/main_window.h"
#include "ui/win32/process_start.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  kestrune::win32::PrepareProcess();
  try {
    kestrune::win32::MainWindow window(instance);
    window.Show(show_command);
    return kestrune::win32::RunMessageLoop(window);
  } catch (const std::exception& error) {
    kestrune::win32::ReportError(nullptr, error, kestrune::ui::kAfterFailedStart);
    return 1;
  }
}
