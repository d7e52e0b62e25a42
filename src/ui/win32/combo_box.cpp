#include "combo_box.h"

#include <commctrl.h>

#include "shell_rules.h"

namespace kestrune::win32 {

void FitComboBox(HWND combo, int height) {
  // The closed combo box's height follows its selection field: one request
  // for the field, measured from the box as it is, fits it where the system
  // makes the field as tall as it reports it. Wine makes it 2 pixels taller
  // than asked, so there a second request, measured again, follows. Nothing
  // more is asked once the box has its height.
  auto request = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  for (int round = 0; round < 4; ++round) {
    RECT rect{};
    GetWindowRect(combo, &rect);
    const int difference = height - (rect.bottom - rect.top);
    if (difference == 0 || request + difference <= 0) break;
    request += difference;
    SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), request);
  }
  // The open list shows so many rows: Common Controls 6 counts them
  // (CB_SETMINVISIBLE); older ones take the window's height, which for a
  // drop-down combo box includes its list (the box keeps its own height).
  SendMessageW(combo, CB_SETMINVISIBLE, ui::kChooserVisibleRows, 0);
  const auto row = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
  RECT closed{};
  GetWindowRect(combo, &closed);
  const int list = ui::kChooserVisibleRows * row + 2 * GetSystemMetrics(SM_CYBORDER);
  SetWindowPos(combo, nullptr, 0, 0, closed.right - closed.left, closed.bottom - closed.top + list,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

}  // namespace kestrune::win32
