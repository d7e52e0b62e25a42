#include "error_report.h"

#include <QMessageBox>

#include "error_text.h"
#include "form_description.h"
#include "text.h"

namespace kestrune::qt {

void ReportError(QWidget* owner, const std::exception& error, std::string_view afterwards) {
  ShowError(owner, ui::ErrorText(error, afterwards));
}

void ShowError(QWidget* owner, std::string_view text) {
  QMessageBox::critical(owner, ToQString(ui::MainForm().title),
                        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace kestrune::qt
