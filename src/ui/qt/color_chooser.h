// The colour chooser: an editable combo box of the colour table's labels,
// whose typed text stays as typed and whose open list shows every label
// whole.
#pragma once

#include "ui/form_description.h"

class QComboBox;
class QWidget;

namespace kestrune::qt {

// A new chooser, a child of `parent`: editable, with no completion (only an
// exact label names a colour), ui::kChooserVisibleRows rows when open, and
// its open list as wide as its longest label.
QComboBox* NewColorChooser(QWidget* parent);

// Fills the chooser with the colour table's labels, in its order, and shows
// the description's text as the picked entry.
void FillColorChooser(QComboBox& chooser, const ui::ControlDescription& c);

}  // namespace kestrune::qt
