// The program's window as the benchmark starts it: the same start as the
// program's own entry point, with the first-paint probe on the window; it
// ends once the window is painted.
#include <windows.h>

#include "first_paint_probe.h"
#include "ui/win32/main_window.h"
#include "ui/win32/process_start.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  kestrune::win32::PrepareProcess();
  try {
    kestrune::win32::MainWindow window(instance);
    kestrune::bench::FirstPaintProbe probe(window.handle());
    window.Show(show_command);
    probe.DispatchUntilPainted([&](MSG& message) { return window.PreTranslateMessage(message); });
    probe.ReportAndExit();
  } catch (const std::exception&) {
    return 1;
  }
}
