// The window's colours from the desktop's palette: the described ones, kept
// legible by the shared colour rule, or under high contrast the desktop's.
#pragma once

#include <QPalette>

#include "ui/control_colors.h"
#include "ui/form_description.h"

class QWidget;

namespace kestrune::qt {

// A colour of the shared rules as Qt takes it.
QColor ToQColor(Rgb color);

// The desktop's colours as the colour rule takes them.
ui::SystemPalette DesktopPalette(const QPalette& desktop, bool high_contrast);

// The least contrast of every text under high contrast (WCAG's enhanced
// level, AAA).
inline constexpr double kHighContrast = 7.0;

// The window's own palette: its described background; or under high
// contrast, for its controls to take, the desktop's palette when every text
// it colours reads at least kHighContrast against its background, otherwise
// black on white, either way with disabled text as enabled text, since the
// read-me and the release label, disabled, are there to be read.
QPalette WindowPalette(const ui::SystemPalette& system, const QPalette& desktop);

// Gives a control the colours the rule decides for it.
void ApplyColors(QWidget& widget, const ui::ControlDescription& c, const ui::SystemPalette& system);

// The role of the application's palette nearest to a system colour the
// window names.
QPalette::ColorRole SystemColorRole(ui::SystemColor color);

}  // namespace kestrune::qt
