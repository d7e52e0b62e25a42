// The colour legend drawn by the core, as Qt shows it.
#pragma once

#include <QLabel>
#include <QPixmap>

#include "image.h"

namespace kestrune::qt {

// How many device pixels each legend pixel takes on a screen of this device
// pixel ratio: the whole part of the ratio, at least 1, so that the legend
// stays sharp (the rule of WholeScaleFactor, a device-independent pixel
// being one of the reference resolution).
int LegendScale(qreal device_pixel_ratio);

// `legend` enlarged LegendScale(device_pixel_ratio) times without smoothing,
// carrying that factor as its own device pixel ratio: it keeps the legend's
// size in device-independent pixels.
QPixmap LegendPixmap(const Image& legend, qreal device_pixel_ratio);

// A label showing the legend at its natural size, enlarged only by the
// whole factor of the screen's ratio, centred, and kept sharp on whichever
// screen the window stands.
class LegendView final : public QLabel {
  Q_OBJECT

 public:
  LegendView(Image legend, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Makes the pixmap anew when the screen's device pixel ratio asks for
  // another scale than the one shown.
  void FitToScreen();

  Image legend_;
  int scale_ = 0;
};

}  // namespace kestrune::qt
