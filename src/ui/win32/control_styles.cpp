#include "control_styles.h"

#include <algorithm>

#include "system_functions.h"
#include "twips.h"
#include "win32_error.h"

namespace kestrune::win32 {
namespace {

UniqueFont MakeFont(const LOGFONTW& description) {
  UniqueFont font(CreateFontIndirectW(&description));
  if (!font) ThrowLastError("Could not create a font");
  return font;
}

// The system's default font for controls, at the window's resolution. The
// stock font is made for the system's resolution, not for 96 dots per inch.
UniqueFont MakeWindowDefaultFont(int dpi) {
  LOGFONTW description{};
  if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description) == 0)
    ThrowLastError("Could not read the default font");
  description.lfHeight = MulDiv(description.lfHeight, dpi, DpiOfSystem());
  return MakeFont(description);
}

UniqueFont MakeDescribedFont(const ui::FontSpec& wanted, int dpi) {
  LOGFONTW description{};
  description.lfHeight = -ui::PointsToPixels(wanted.size_centipoints, dpi);
  description.lfWeight = wanted.weight;
  description.lfItalic = wanted.italic ? TRUE : FALSE;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  const std::size_t length = std::min(wanted.face.size(), std::size(description.lfFaceName) - 1);
  std::copy_n(wanted.face.begin(), length, description.lfFaceName);
  return MakeFont(description);
}

}  // namespace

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

ControlStyles::ControlStyles(int dpi) : window_default_(MakeWindowDefaultFont(dpi)) {
  // One font for each distinct description; several controls share it.
  for (const auto& control : ui::MainForm().controls) {
    const bool made =
        std::ranges::any_of(fonts_, [&](const Font& font) { return font.wanted == control.font; });
    if (control.font.IsWindowDefault() || made) continue;
    fonts_.push_back({control.font, MakeDescribedFont(control.font, dpi)});
  }
}

HFONT ControlStyles::FontFor(const ui::FontSpec& wanted) const {
  for (const auto& font : fonts_)
    if (font.wanted == wanted) return font.handle.get();
  return window_default_.get();
}

HBRUSH ControlStyles::BrushFor(Rgb color) {
  for (const auto& brush : brushes_)
    if (brush.color == color) return brush.handle.get();
  UniqueBrush brush(CreateSolidBrush(ToColorRef(color)));
  if (!brush) ThrowLastError("Could not create a brush");
  return brushes_.emplace_back(Brush{color, std::move(brush)}).handle.get();
}

}  // namespace kestrune::win32
