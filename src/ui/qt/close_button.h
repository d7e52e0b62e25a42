// The close button of the window's own title bar: a flat button showing a
// cross in the bar's text colour, which a screen reader finds as a push
// button named "Close" and can press. It takes no keyboard focus, as a
// title bar's buttons do not: the window's tab order stays its controls'.
#pragma once

#include <QAbstractButton>

namespace kestrune::qt {

class CloseButton final : public QAbstractButton {
 public:
  // A square button `side` pixels wide; the cross within it about as wide
  // as the font's x-height, so that it matches the title beside it.
  CloseButton(int side, QWidget* parent);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kestrune::qt
