// The Linux desktop program's entry point: open the window, run the loop.
#include <QApplication>

#include "clipboard.h"
#include "error_report.h"
#include "error_text.h"
#include "main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("kestrune-color-name-maker"));
  try {
    kestrune::qt::Clipboard clipboard;
    kestrune::qt::MainWindow window(clipboard);
    window.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    kestrune::qt::ReportError(nullptr, error, kestrune::ui::kAfterFailedStart);
    return 1;
  }
}
