#include "ui/qt/legend.h"

#include <QImage>
#include <QPainter>
#include <utility>

#include "core/image_scaling.h"

namespace kestrune::qt {
namespace {

// The same pixels as a Qt image of the same size.
QImage ToQImage(const Image& image) {
  QImage out(image.width, image.height, QImage::Format_RGB888);
  for (int y = 0; y < image.height; ++y) {
    uchar* line = out.scanLine(y);
    for (int x = 0; x < image.width; ++x) {
      const Rgb pixel = image.At(x, y);
      uchar* at = line + 3 * x;
      at[0] = pixel.r;
      at[1] = pixel.g;
      at[2] = pixel.b;
    }
  }
  return out;
}

}  // namespace

QPixmap LegendPixmap(const Image& legend, qreal device_pixel_ratio) {
  QPixmap pixmap = QPixmap::fromImage(ToQImage(ScaleForScreen(legend, device_pixel_ratio)));
  pixmap.setDevicePixelRatio(PictureScale(device_pixel_ratio));
  return pixmap;
}

LegendView::LegendView(Image legend, QWidget* parent) : QLabel(parent), legend_(std::move(legend)) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FitToScreen();
}

void LegendView::paintEvent(QPaintEvent*) {
  FitToScreen();
  // Painted in device pixels, one to one, so that no ratio between whole
  // factors smooths it: it fills the widget as grab() and the screen size
  // it in device pixels (centred where the ratio is below 1 and the
  // picture the larger).
  const qreal ratio = devicePixelRatioF();
  const QPixmap shown = pixmap();
  const QSize device = (QSizeF(size()) * ratio).toSize();
  const QRect target(QPoint((device.width() - shown.width()) / 2, (device.height() - shown.height()) / 2),
                     shown.size());
  QPainter painter(this);
  painter.scale(1 / ratio, 1 / ratio);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawPixmap(target, shown, shown.rect());
}

void LegendView::FitToScreen() {
  const qreal ratio = devicePixelRatioF();
  if (ratio == ratio_) return;
  ratio_ = ratio;
  setPixmap(LegendPixmap(legend_, ratio));
}

}  // namespace kestrune::qt
