#include "ui/qt/error_report.h"

#include <QLayout>
#include <QMessageBox>
#include <QScopeGuard>
#include <QtGlobal>
#include <string>

#include "ui/error_text.h"
#include "ui/failure_report.h"
#include "ui/form_description.h"
#include "ui/qt/colors.h"
#include "ui/qt/text.h"

namespace kestrune::qt {

void ReportError(QWidget* owner, const std::exception& error, std::string_view afterwards,
                 TitleBarBy title_bar) {
  ShowError(owner, ui::ErrorText(error, afterwards), title_bar);
}

void ShowError(QWidget* owner, std::string_view text, TitleBarBy title_bar) {
  // Built as QMessageBox::critical builds it (OK its one button, the
  // default), so that it looks and reads the same to a screen reader.
  QMessageBox box(QMessageBox::Critical, ToQString(ui::MainForm().title),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::NoButton,
                  owner);
  box.setDefaultButton(box.addButton(QMessageBox::Ok));
  if (title_bar == TitleBarBy::Window) {
    // The title aligned with the icon below it; the box's own layout
    // starts below the bar.
    const int margin = box.layout() != nullptr ? box.layout()->contentsMargins().left() : 0;
    auto* bar = new TitleBar(box, box.windowTitle(), margin);
    bar->ApplyColors(DesktopPalette(box.palette(), false));
    box.setContentsMargins(0, bar->height(), 0, 0);
  }
  box.exec();
}

ReportingApplication::ReportingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ReportingApplication::notify(QObject* receiver, QEvent* event) {
  if (window_ == nullptr) return QApplication::notify(receiver, event);
  bool handled = false;
  ui::RunReportingFailure(
      ui::kAfterFailedOperation, [&] { handled = QApplication::notify(receiver, event); },
      [this](const std::string& text) {
        if (reporting_) {
          // The open box already tells that something failed; this one
          // goes where a developer looks.
          qWarning("%s", text.c_str());
          return;
        }
        reporting_ = true;
        const auto reported = qScopeGuard([this] { reporting_ = false; });
        ShowError(window_, text, title_bar_);
      });
  return handled;
}

}  // namespace kestrune::qt
