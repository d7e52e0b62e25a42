// The floors of the Qt start-up benchmark: an empty top-level QWidget of the
// program window's size, what any Qt Widgets program pays to put a window on
// the screen; given --with-text, with one line of text in one of the
// program's fonts (Arial 8.25 point bold), so that loading a font and
// drawing text are paid as the program pays them. Ends once painted.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.setFixedSize(465, 278);
  if (QApplication::arguments().contains(QStringLiteral("--with-text"))) {
    auto* label = new QLabel(QStringLiteral("Kestrune [~] Color Name Maker"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    label->setFont(font);
    label->move(16, 16);
  }
  window.show();
  kestrune::bench::FirstPaintProbe probe(window);
  return QApplication::exec();
}
