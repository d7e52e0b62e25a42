#include "error_report.h"

#include <QMessageBox>

#include "error_text.h"
#include "form_description.h"
#include "qt_name_controls.h"

namespace kestrune::qt {

void ReportError(QWidget* owner, const std::exception& error, std::string_view afterwards) {
  QMessageBox::critical(owner, ToQString(ui::MainForm().title),
                        QString::fromStdString(ui::ErrorText(error, afterwards)));
}

}  // namespace kestrune::qt
