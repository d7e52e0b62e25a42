// The Linux program's window as the benchmark starts it: the same start as
// the program's own entry point (its application, which tells failures in
// a box, and its window), with the first-paint probe on the window; it ends
// once the window is painted.
#include "first_paint_probe.h"
#include "ui/qt/clipboard.h"
#include "ui/qt/error_report.h"
#include "ui/qt/main_window.h"
#include "ui/qt/platform_choice.h"

int main(int argc, char* argv[]) {
  const kestrune::qt::TitleBarBy title_bar_on_wayland = kestrune::qt::ChoosePlatform(argc, argv);
  kestrune::qt::ReportingApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("kestrune-color-name-maker"));
  const kestrune::qt::TitleBarBy title_bar = kestrune::qt::TitleBarOnThisPlatform(title_bar_on_wayland);
  kestrune::qt::Clipboard clipboard;
  kestrune::qt::MainWindow window(clipboard, title_bar);
  window.show();
  application.ReportFailuresOver(window, title_bar);
  kestrune::bench::FirstPaintProbe probe(window);
  return QApplication::exec();
}
