#include "ui/qt/close_button.h"

#include <QPainter>
#include <utility>

namespace kestrune::qt {
namespace {

// What a screen reader calls the button, and what its tip says.
constexpr char16_t kCloseName[] = u"Close";

}  // namespace

CloseButton::CloseButton(int side, QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QString::fromUtf16(kCloseName));
  setToolTip(QString::fromUtf16(kCloseName));
  // Shown pressed or under the pointer: it repaints as the pointer comes
  // and goes.
  setAttribute(Qt::WA_Hover);
  setFixedSize(side, side);
}

QSize CloseButton::sizeHint() const {
  return size();
}

void CloseButton::paintEvent(QPaintEvent*) {
  // Under the pointer or pressed, the bar's two colours swap: the pair
  // that reads on the bar reads as well the other way round.
  const bool lit = isDown() || underMouse();
  QColor background = palette().color(QPalette::Window);
  QColor cross = palette().color(QPalette::WindowText);
  if (lit) std::swap(background, cross);
  QPainter painter(this);
  if (lit) painter.fillRect(rect(), background);
  // The cross at least as wide as the font's x-height, its two strokes
  // squares of the font's stroke width stepping from corner to corner:
  // whole pixels, as crisp as the title's strokes.
  const QFontMetrics metrics = fontMetrics();
  const int stroke = metrics.lineWidth();
  const int half = (metrics.xHeight() + 1) / 2;  // rounded up
  const int left = (width() - stroke) / 2;
  const int top = (height() - stroke) / 2;
  for (int step = -half; step <= half; ++step) {
    painter.fillRect(left + step, top + step, stroke, stroke, cross);
    painter.fillRect(left + step, top - step, stroke, stroke, cross);
  }
}

}  // namespace kestrune::qt
