// Each kind of control as a Qt widget, made from its description, and the
// content that fills it.
#pragma once

#include "ui/form_description.h"

class QWidget;

namespace kestrune::qt {

// A new widget of the control's kind, with its caption and the behaviour the
// window asks of that kind, as a child of `parent`; not yet placed.
QWidget* NewControl(const ui::ControlDescription& c, QWidget* parent);

// Fills the widget made for `c` with what the description says it holds:
// the read-me text, or the colours' labels with the initial one picked.
void FillContent(QWidget& widget, const ui::ControlDescription& c);

}  // namespace kestrune::qt
