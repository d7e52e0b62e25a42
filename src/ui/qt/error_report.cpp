#include "error_report.h"

#include <QMessageBox>
#include <string>

#include "form_description.h"
#include "platform_error.h"
#include "qt_name_controls.h"

namespace kestrune::qt {

QString ErrorText(const std::exception& error, std::string_view afterwards) {
  std::string text;
  if (const auto* platform = dynamic_cast<const PlatformError*>(&error)) {
    text = platform->step() + ".\n\n" + platform->system_message();
  } else {
    text = std::string("Something went wrong: ") + error.what();
  }
  text.append("\n\n").append(afterwards);
  return QString::fromStdString(text);
}

void ReportError(QWidget* owner, const std::exception& error, std::string_view afterwards) {
  QMessageBox::critical(owner, ToQString(ui::MainForm().title), ErrorText(error, afterwards));
}

}  // namespace kestrune::qt
