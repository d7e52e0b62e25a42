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
  const QFontMetrics metrics = fontMetrics();
  const qreal half = metrics.xHeight() / 2.0;
  const QPointF middle = QRectF(rect()).center();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(cross, metrics.lineWidth(), Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(middle + QPointF(-half, -half), middle + QPointF(half, half));
  painter.drawLine(middle + QPointF(-half, half), middle + QPointF(half, -half));
}

}  // namespace kestrune::qt
