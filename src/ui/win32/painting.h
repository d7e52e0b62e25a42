// What the window paints itself: the backgrounds of the window and its
// frames, and the colours it gives the controls when they ask.
#pragma once

#include <windows.h>

#include <optional>

#include "ui/control_colors.h"
#include "ui/win32/colors.h"
#include "ui/win32/controls.h"

namespace kestrune::win32 {

// Fills `window`'s client area with `color`, or with the system's face
// colour when none. Throws PlatformError when the brush cannot be made.
void PaintBackground(HDC dc, HWND window, std::optional<Rgb> color, Brushes& brushes);

// The answer to a WM_CTLCOLOR* message for control `id`: the colours set in
// `dc` and the brush of its background; 0 where the control keeps the
// system's own colours. Where only the text colour is described, the rest
// is the system's: `system_answer()`, asked first, as it sets the system's
// colours in `dc`. Throws PlatformError when the brush cannot be made.
template <typename SystemAnswer>
LRESULT AnswerControlColor(ui::ControlId id, HDC dc, const ui::SystemPalette& system, Brushes& brushes,
                           SystemAnswer&& system_answer) {
  const ui::ControlColors colors = ui::ColorsOf(ui::Describe(id), system);
  if (!colors.background && !colors.text) return 0;
  const LRESULT brush =
      colors.background ? reinterpret_cast<LRESULT>(brushes.BrushFor(*colors.background)) : system_answer();
  if (colors.background) SetBkColor(dc, ToColorRef(*colors.background));
  if (colors.text) SetTextColor(dc, ToColorRef(*colors.text));
  return brush;
}

}  // namespace kestrune::win32
