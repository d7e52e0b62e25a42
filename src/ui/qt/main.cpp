// The Linux desktop program's entry point: open the window, run the loop.
#include "ui/error_text.h"
#include "ui/qt/clipboard.h"
#include "ui/qt/error_report.h"
#include "ui/qt/information_options.h"
#include "ui/qt/main_window.h"
#include "ui/qt/platform_choice.h"

int main(int argc, char* argv[]) {
  // --help and --version are answered on the terminal, before Qt looks for a display.
  if (const std::optional<int> status = kestrune::qt::AnswerInformationOption(argc, argv)) return *status;
  const kestrune::qt::TitleBarBy title_bar_on_wayland = kestrune::qt::ChoosePlatform(argc, argv);
  kestrune::qt::ReportingApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("kestrune-color-name-maker"));
  const kestrune::qt::TitleBarBy title_bar = kestrune::qt::TitleBarOnThisPlatform(title_bar_on_wayland);
  try {
    kestrune::qt::Clipboard clipboard;
    kestrune::qt::MainWindow window(clipboard, title_bar);
    window.show();
    // Once the window stands, a failure is told over it and the program
    // goes on; only one before it ends the start.
    application.ReportFailuresOver(window, title_bar);
    return QApplication::exec();
  } catch (const std::exception& error) {
    kestrune::qt::ReportError(nullptr, error, kestrune::ui::kAfterFailedStart, title_bar);
    return 1;
  }
}
