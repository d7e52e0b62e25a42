// The window's colours from the desktop's palette: the described ones, kept
// legible by the shared colour rule, or under high contrast the desktop's.
#pragma once

#include <QPalette>

#include "control_colors.h"
#include "form_description.h"

class QWidget;

namespace kestrune::qt {

// The desktop's colours as the colour rule takes them.
ui::SystemPalette DesktopPalette(const QPalette& desktop, bool high_contrast);

// The window's own palette: its background, unless the desktop's is to show.
QPalette WindowPalette(const ui::SystemPalette& system);

// Gives a control the colours the rule decides for it.
void ApplyColors(QWidget& widget, const ui::ControlDescription& c, const ui::SystemPalette& system);

// The role of the application's palette nearest to a system colour the
// window names.
QPalette::ColorRole SystemColorRole(ui::SystemColor color);

}  // namespace kestrune::qt
