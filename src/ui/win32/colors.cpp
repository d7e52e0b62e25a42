#include "ui/win32/colors.h"

#include <string>

#include "ui/win32/text.h"

namespace kestrune::win32 {

COLORREF ToColorRef(Rgb color) {
  return RGB(color.r, color.g, color.b);
}

bool SystemHighContrastOn() {
  HIGHCONTRASTW high_contrast{};
  high_contrast.cbSize = sizeof high_contrast;
  if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof high_contrast, &high_contrast, 0)) return false;
  return (high_contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

ui::SystemPalette ReadSystemPalette(bool high_contrast) {
  const auto system = [](int index) {
    const COLORREF color = GetSysColor(index);
    return Rgb{GetRValue(color), GetGValue(color), GetBValue(color)};
  };
  // The colours the standard controls use when the window sets none: a
  // static's or a group box's text is the window-text colour on the face.
  return {.face = system(COLOR_BTNFACE),
          .face_text = system(COLOR_WINDOWTEXT),
          .field = system(COLOR_WINDOW),
          .field_text = system(COLOR_WINDOWTEXT),
          .button = system(COLOR_BTNFACE),
          .button_text = system(COLOR_BTNTEXT),
          .caption_text = system(COLOR_CAPTIONTEXT),
          .high_contrast = high_contrast};
}

HBRUSH Brushes::BrushFor(Rgb color) {
  for (const auto& brush : brushes_)
    if (brush.color == color) return brush.handle.get();
  SetLastError(ERROR_SUCCESS);
  UniqueBrush brush(gdi_.MakeBrush(ToColorRef(color)));
  if (!brush)
    ThrowGdiFailure("Could not create a brush of the colour " + Decimal(color.r) + ", " +
                    Decimal(color.g) + ", " + Decimal(color.b));
  return brushes_.emplace_back(Brush{color, std::move(brush)}).handle.get();
}

}  // namespace kestrune::win32
