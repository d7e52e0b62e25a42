/*
 * Paints a window's whole client area with one brush; the system's own brush needs no deleting.
 */
#include "ui/win32/painting.h"

namespace kestrune::win32 {

void PaintBackground(HDC dc, HWND window, std::optional<Rgb> color, Brushes& brushes) {
  RECT rect{};
  GetClientRect(window, &rect);
  FillRect(dc, &rect, color ? brushes.BrushFor(*color) : GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace kestrune::win32
