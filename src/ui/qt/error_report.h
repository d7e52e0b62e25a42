// Telling the user that an operation failed, in a message box over the
// window, after which the program goes on.
#pragma once

#include <exception>
#include <string_view>

class QWidget;

namespace kestrune::qt {

// A modal QMessageBox::critical over `owner`, titled like the main window,
// saying ui::ErrorText(error, afterwards).
void ReportError(QWidget* owner, const std::exception& error, std::string_view afterwards);
// Shows a failure's text (UTF-8) in the same box.
void ShowError(QWidget* owner, std::string_view text);

}  // namespace kestrune::qt
