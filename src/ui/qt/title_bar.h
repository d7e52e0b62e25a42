// The window's own title bar, for where nothing else draws one: natively
// on a Wayland compositor that leaves frames to the program (GNOME's,
// weston), with Qt's own frame turned off, since that one offers maximise
// on every window (platform_choice.h). It shows the window's title and a
// close button, no minimise or maximise, and dragging it moves the window.
// The main window has one, and so has the failure report's box there,
// since Qt's frame is off for every window of the program.
#pragma once

#include <QWidget>

#include "ui/control_colors.h"

class QMouseEvent;

namespace kestrune::qt {

// Who draws the window's title bar: the desktop (the window manager, the
// compositor, or Qt's own Wayland frame) or the window itself.
enum class TitleBarBy { Desktop, Window };

class TitleBar final : public QWidget {
  Q_OBJECT

 public:
  // A bar across the top of `window`, as wide as it (also when the window
  // is resized), showing `title` in the desktop's title font `margin`
  // pixels from its left edge; as tall as a line of that font and its
  // x-height again, the close button square. Close closes the window, as
  // the compositor's close does (a message box takes it as Escape).
  TitleBar(QWidget& window, const QString& title, int margin);

  // The desktop's own window colours (not the window's described
  // background, which the content below keeps), the title kept legible on
  // them; under high contrast, the window's high-contrast ones.
  void ApplyColors(const ui::SystemPalette& system);

 protected:
  // Keeps the bar as wide as its window.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A press on the bar, not on its button, starts moving the window, as
  // the compositor moves it.
  void mousePressEvent(QMouseEvent* event) override;
  // Its lower edge, a line of the font's stroke width, so that the bar
  // stands apart from the client area even where both are of one colour
  // (under high contrast).
  void paintEvent(QPaintEvent* event) override;

 private:
  bool high_contrast_ = false;
};

}  // namespace kestrune::qt
