// Telling the user that an operation failed, in a message box over the
// window, after which the program goes on.
#pragma once

#include <QString>
#include <exception>
#include <string_view>

class QWidget;

namespace kestrune::qt {

// What the message box says: the failed step and the system's words for a
// PlatformError, the bare description for anything else, then `afterwards`,
// which tells the user what state the program is left in.
QString ErrorText(const std::exception& error, std::string_view afterwards);

// A modal QMessageBox::critical over `owner`, titled like the main window.
void ReportError(QWidget* owner, const std::exception& error, std::string_view afterwards);

}  // namespace kestrune::qt
