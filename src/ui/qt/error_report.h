// Telling the user that an operation failed, in a message box over the
// window, after which the program goes on; and the application that lets no
// failure out of an event handler once the window is shown.
#pragma once

#include <QApplication>
#include <QPointer>
#include <exception>
#include <string_view>

#include "ui/qt/title_bar.h"

namespace kestrune::qt {

// A modal box over `owner`, as QMessageBox::critical shows it, titled like
// the main window, saying ui::ErrorText(error, afterwards). Where the
// window draws its own title bar (`title_bar`), the box has one too, with
// its title and close, since nothing else frames it there.
void ReportError(QWidget* owner, const std::exception& error, std::string_view afterwards,
                 TitleBarBy title_bar);
// Shows a failure's text (UTF-8) in the same box.
void ShowError(QWidget* owner, std::string_view text, TitleBarBy title_bar);

// Qt lets no exception cross its event loop: one thrown from an event
// handler ends the program. Every event passes through notify, so every
// handler runs inside the shared failure report here, as the Windows
// window procedure does.
class ReportingApplication final : public QApplication {
 public:
  ReportingApplication(int& argc, char** argv);

  // From now on a failure in any event handler is told in a box over
  // `window` (the name kept), with a title bar as the window's is drawn,
  // and the program goes on. Before, the window is not shown yet: a
  // failure passes on, to be told as a failed start.
  void ReportFailuresOver(QWidget& window, TitleBarBy title_bar) {
    window_ = &window;
    title_bar_ = title_bar;
  }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  TitleBarBy title_bar_ = TitleBarBy::Desktop;
  // A box is open: its own event loop runs the events that come meanwhile,
  // and a failure among them is not told in a second box over the first.
  bool reporting_ = false;
};

}  // namespace kestrune::qt
