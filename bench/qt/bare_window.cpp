// An empty top-level QWidget of the program window's size and title: what
// any Qt Widgets program pays to put a window on the screen. Given
// --with-text, the window also shows one line of text, so that the cost of
// Qt's fonts can be told apart from the rest.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "startup_probe.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.setFixedSize(465, 278);
  if (QApplication::arguments().contains(QStringLiteral("--with-text")))
    (new QLabel(QStringLiteral("Kestrune"), &window))->move(8, 8);
  window.show();
  kestrune::qt::ExitOnFirstShowIfAsked(window);
  return QApplication::exec();
}
