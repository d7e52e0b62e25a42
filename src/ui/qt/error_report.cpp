/*
 * Shows failures in a modal message box and lets the program go on. Once a window is set, notify
 * delivers each event inside ui::RunReportingFailure, whose callback shows the text over that
 * window. While such a box is open, a further failure goes to qWarning instead.
 */
#include "ui/qt/error_report.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QtGlobal>
#include <string>

#include "ui/error_text.h"
#include "ui/failure_report.h"
#include "ui/form_description.h"
#include "ui/qt/text.h"

namespace kestrune::qt {

void ReportError(QWidget* owner, const std::exception& error, std::string_view afterwards) {
  ShowError(owner, ui::ErrorText(error, afterwards));
}

void ShowError(QWidget* owner, std::string_view text) {
  QMessageBox::critical(owner, ToQString(ui::MainForm().title),
                        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

ReportingApplication::ReportingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ReportingApplication::notify(QObject* receiver, QEvent* event) {
  // The QPointer turns null again when the window is destroyed; from then on exceptions pass
  // through as before.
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
        // Resets the flag even if ShowError throws; otherwise later failures would only be logged.
        const auto reported = qScopeGuard([this] { reporting_ = false; });
        ShowError(window_, text);
      });
  return handled;
}

}  // namespace kestrune::qt
