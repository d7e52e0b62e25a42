// The colour chooser's sizes: a drop-down combo box whose closed box, open list
// and list rows Windows sizes from its font unless told otherwise.
#pragma once

#include <windows.h>

namespace kestrune::win32 {

// Makes the closed combo box `height` tall, its open list show
// ui::kChooserVisibleRows rows, changing only what differs, and the list as
// wide as the longest colour label in the combo box's font, with the list's
// margins, border and scroll bar at `dpi`. The closed box keeps its width,
// and the list is never narrower than it.
void FitComboBox(HWND combo, int height, int dpi);

}  // namespace kestrune::win32
