/*
 * Makes the fonts and brushes the window's controls are drawn with and reads the system colours.
 * The constructor turns each distinct font description into a GDI font up front, so FontFor only
 * looks handles up, while BrushFor makes a brush the first time its colour is asked for and keeps
 * it. The handles given out stay owned by the ControlStyles object and must not be used after it
 * is gone.
 */
#include "control_styles.h"

#include <algorithm>
#include <string>

#include "system_functions.h"
#include "twips.h"
#include "win32_error.h"

namespace kestrune::win32 {
namespace {

std::string Described(const ui::FontSpec& font, int dpi) {
  std::string words = Narrow(ToWide(font.face));
  const int points = font.size_centipoints / 100;
  const int hundredths = font.size_centipoints % 100;
  words += " " + std::to_string(points);
  // Hundredths below ten need the extra zero: 805 centipoints reads "8.05", 825 reads "8.25" and
  // 900 just "9".
  if (hundredths != 0) words += (hundredths < 10 ? ".0" : ".") + std::to_string(hundredths);
  words += " points";
  if (font.weight >= FW_BOLD) words += " bold";
  if (font.italic) words += " italic";
  return words + " at " + std::to_string(dpi) + " dots per inch";
}

UniqueFont MakeFont(const GdiObjects& gdi, const LOGFONTW& description, const std::string& what) {
  // ThrowGdiFailure reads the last error, and GDI may fail without setting one; an older code left
  // in place would be reported as the cause.
  SetLastError(ERROR_SUCCESS);
  UniqueFont font(gdi.MakeFont(description));
  if (!font) ThrowGdiFailure("Could not create the font " + what);
  return font;
}

// The system's default font for controls, at the window's resolution. The
// stock font is made for the system's resolution, not for 96 dots per inch.
UniqueFont MakeWindowDefaultFont(const GdiObjects& gdi, int dpi) {
  LOGFONTW description{};
  SetLastError(ERROR_SUCCESS);
  if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description) == 0)
    ThrowGdiFailure("Could not read the system's default font");
  // A stock height of -12 on a 96 dpi system becomes -18 at 144 dpi; the sign, which carries
  // meaning for GDI, survives the scaling.
  description.lfHeight = MulDiv(description.lfHeight, dpi, DpiOfSystem());
  return MakeFont(gdi, description,
                  "the system uses for controls, at " + std::to_string(dpi) + " dots per inch");
}

UniqueFont MakeDescribedFont(const GdiObjects& gdi, const ui::FontSpec& wanted, int dpi) {
  LOGFONTW description{};
  // A negative height asks GDI to match the height of the characters, not of the whole cell with
  // its internal leading.
  description.lfHeight = -ui::PointsToPixels(wanted.size_centipoints, dpi);
  description.lfWeight = wanted.weight;
  description.lfItalic = wanted.italic ? TRUE : FALSE;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  // A longer face name is cut to 31 characters, so that the last element stays the terminating
  // zero set by the initialiser.
  const std::size_t length = std::min(wanted.face.size(), std::size(description.lfFaceName) - 1);
  std::copy_n(wanted.face.begin(), length, description.lfFaceName);
  return MakeFont(gdi, description, Described(wanted, dpi));
}

}  // namespace

COLORREF ToColorRef(Rgb color) {
  return RGB(color.r, color.g, color.b);
}

bool SystemHighContrastOn() {
  HIGHCONTRASTW high_contrast{};
  high_contrast.cbSize = sizeof high_contrast;
  // A failed query counts as high contrast being off.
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

ControlStyles::ControlStyles(int dpi, const GdiObjects& gdi)
    : gdi_(gdi), window_default_(MakeWindowDefaultFont(gdi, dpi)) {
  // One font for each distinct description; several controls share it.
  for (const auto& control : ui::MainForm().controls) {
    const bool made =
        std::ranges::any_of(fonts_, [&](const Font& font) { return font.wanted == control.font; });
    // Default descriptions are not stored, which is why FontFor finds no match for them and falls
    // back to the window default.
    if (control.font.IsWindowDefault() || made) continue;
    fonts_.push_back({control.font, MakeDescribedFont(gdi, control.font, dpi)});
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
  SetLastError(ERROR_SUCCESS);
  UniqueBrush brush(gdi_.MakeBrush(ToColorRef(color)));
  if (!brush)
    ThrowGdiFailure("Could not create a brush of the colour " + std::to_string(color.r) + ", " +
                    std::to_string(color.g) + ", " + std::to_string(color.b));
  // When the vector grows, only the owners move; the brushes themselves stay, so handles returned
  // earlier remain valid.
  return brushes_.emplace_back(Brush{color, std::move(brush)}).handle.get();
}

}  // namespace kestrune::win32
