// The chooser's sizes: a drop-down combo box whose closed box, open list
// and list rows Windows sizes from its font unless told otherwise.
#pragma once

#include <windows.h>

namespace kestrune::win32 {

// Makes the closed combo box `height` tall and its open list show
// ui::kChooserVisibleRows rows, changing only what differs.
void FitComboBox(HWND combo, int height);

}  // namespace kestrune::win32
