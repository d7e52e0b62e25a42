#include "ui/win32/color_chooser.h"

#include <commctrl.h>

#include <algorithm>

#include "core/color_table.h"
#include "ui/shell_rules.h"
#include "ui/twips.h"
#include "ui/win32/system_functions.h"

namespace kestrune::win32 {
namespace {

// The width of the widest colour label in the combo box's font; 0 when it
// cannot be measured.
int WidestLabel(HWND combo) {
  const HDC dc = GetDC(combo);
  if (dc == nullptr) return 0;
  const auto font = reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0));
  const HGDIOBJ old_font = font != nullptr ? SelectObject(dc, font) : nullptr;
  int widest = 0;
  for (const auto& entry : ColorTable()) {
    // GDI reads the label's UTF-16 units where they are, as WCHARs.
    const auto* units = reinterpret_cast<const wchar_t*>(entry.label.data());
    SIZE size{};
    if (GetTextExtentPoint32W(dc, units, static_cast<int>(entry.label.size()), &size))
      widest = std::max(widest, static_cast<int>(size.cx));
  }
  if (old_font != nullptr) SelectObject(dc, old_font);
  ReleaseDC(combo, dc);
  return widest;
}

}  // namespace

void FitComboBox(HWND combo, int height, int dpi) {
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

  // A row's text starts a pixel or two in from the list's edge and may end
  // as far from the other (3 pixels each side at 96 dots per inch); the
  // list has a border of its own and a scroll bar beside the rows, all at
  // the window's resolution. Windows never makes the list narrower than the
  // box.
  const int frame = GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXBORDER);
  const int room = MulDiv(6, dpi, kReferenceDpi) + MulDiv(frame, dpi, DpiOfSystem());
  SendMessageW(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(WidestLabel(combo) + room), 0);
}

}  // namespace kestrune::win32
