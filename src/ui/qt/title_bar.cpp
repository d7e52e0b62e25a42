/*
 * Lays out a title and a close button in a bar of fixed height, a child of the window it serves.
 * An event filter on the window keeps the width in step, and ApplyColors sets the palette that
 * both the filled background and the painted lower edge use. A left press hands the move to the
 * windowing system.
 */
#include "ui/qt/title_bar.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "ui/contrast.h"
#include "ui/qt/close_button.h"
#include "ui/qt/colors.h"

namespace kestrune::qt {

TitleBar::TitleBar(QWidget& window, const QString& title, int margin) : QWidget(&window) {
  setFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  const QFontMetrics metrics = fontMetrics();
  // Measured after setFont, on which it depends: a line height of 20 and an x-height of 8 give 28
  // pixels, passed to the close button too.
  const int height = metrics.height() + metrics.xHeight();
  setFixedSize(window.width(), height);
  window.installEventFilter(this);
  setAutoFillBackground(true);

  auto* label = new QLabel(title, this);
  label->setTextFormat(Qt::PlainText);
  auto* close = new CloseButton(height, this);
  connect(close, &QAbstractButton::clicked, &window, &QWidget::close);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(margin, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(label, 1);
  layout->addWidget(close);
}

void TitleBar::ApplyColors(const ui::SystemPalette& system) {
  high_contrast_ = system.high_contrast;
  update();
  if (system.high_contrast) {
    // An empty palette sets no role, so it also clears colours left by an earlier call.
    setPalette(QPalette());  // all from the window
    return;
  }
  QPalette palette;
  palette.setColor(QPalette::Window, ToQColor(system.face));
  palette.setColor(QPalette::WindowText, ToQColor(ui::LegibleTextOn(system.face, system.face_text)));
  setPalette(palette);
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
  // The window already has its new size when this event arrives; the event is then passed on, not
  // consumed.
  if (event->type() == QEvent::Resize && watched == parentWidget()) setFixedWidth(parentWidget()->width());
  return QWidget::eventFilter(watched, event);
}

void TitleBar::paintEvent(QPaintEvent*) {
  // The desktop's colour for edges between surfaces; under high contrast,
  // the text's, which reads on the background.
  const QColor edge = palette().color(high_contrast_ ? QPalette::WindowText : QPalette::Mid);
  const int line = fontMetrics().lineWidth();
  QPainter(this).fillRect(0, height() - line, width(), line, edge);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
  QWindow* handle = window()->windowHandle();
  // The handle is null until the window has a native one, and startSystemMove() returns false
  // where the platform cannot do it; the press then gets QWidget's usual handling.
  if (event->button() == Qt::LeftButton && handle != nullptr && handle->startSystemMove()) {
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

}  // namespace kestrune::qt
