// The Linux program's window as the benchmark starts it: the same start as
// the program's own entry point, with the first-paint probe on the window;
// it ends once the window is painted.
#include <QApplication>

#include "first_paint_probe.h"
#include "ui/qt/clipboard.h"
#include "ui/qt/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("kestrune-color-name-maker"));
  kestrune::qt::Clipboard clipboard;
  kestrune::qt::MainWindow window(clipboard);
  window.show();
  kestrune::bench::FirstPaintProbe probe(window);
  return QApplication::exec();
}
