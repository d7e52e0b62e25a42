// The colour legend drawn by the core, as Qt shows it.
#pragma once

#include <QLabel>
#include <QPixmap>

#include "core/image.h"

namespace kestrune::qt {

// `legend` as a screen of this device pixel ratio shows it (the core's
// ScaleForScreen: as large as its place there, each device pixel one of
// the picture's), carrying the ratio as its own: it keeps the legend's size
// in device-independent pixels.
QPixmap LegendPixmap(const Image& legend, qreal device_pixel_ratio);

// A label showing the legend filling its place, one device pixel a pixel of
// the pixmap, never smoothed, on whichever screen the window stands.
class LegendView final : public QLabel {
  Q_OBJECT

 public:
  LegendView(Image legend, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Makes the pixmap anew when the screen's device pixel ratio is another
  // than the one it was made for.
  void FitToScreen();

  Image legend_;
  qreal ratio_ = 0;
};

}  // namespace kestrune::qt
