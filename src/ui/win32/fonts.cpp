#include "ui/win32/fonts.h"

#include <algorithm>
#include <string>

#include "ui/twips.h"
#include "ui/win32/system_functions.h"
#include "ui/win32/text.h"

namespace kestrune::win32 {
namespace {

std::string Described(const ui::FontSpec& font, int dpi) {
  std::string words = Narrow(ToWide(font.face));
  const int points = font.size_centipoints / 100;
  const int hundredths = font.size_centipoints % 100;
  words += " " + Decimal(points);
  if (hundredths != 0) words += (hundredths < 10 ? ".0" : ".") + Decimal(hundredths);
  words += " points";
  if (font.weight >= FW_BOLD) words += " bold";
  if (font.italic) words += " italic";
  return words + " at " + Decimal(dpi) + " dots per inch";
}

UniqueFont MakeFont(const GdiObjects& gdi, const LOGFONTW& description, const std::string& what) {
  // Cleared so that a code found after the failure comes from this call and not from an earlier
  // one.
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
  description.lfHeight = MulDiv(description.lfHeight, dpi, DpiOfSystem());
  return MakeFont(gdi, description,
                  "the system uses for controls, at " + Decimal(dpi) + " dots per inch");
}

UniqueFont MakeDescribedFont(const GdiObjects& gdi, const ui::FontSpec& wanted, int dpi) {
  LOGFONTW description{};
  // Negative, so that GDI takes it as character height; a positive value would mean cell height
  // and give smaller letters.
  description.lfHeight = -ui::PointsToPixels(wanted.size_centipoints, dpi);
  description.lfWeight = wanted.weight;
  description.lfItalic = wanted.italic ? TRUE : FALSE;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  // At most 31 characters are copied, leaving the zero that ends the name.
  const std::size_t length = std::min(wanted.face.size(), std::size(description.lfFaceName) - 1);
  std::copy_n(wanted.face.begin(), length, description.lfFaceName);
  return MakeFont(gdi, description, Described(wanted, dpi));
}

}  // namespace

Fonts::Fonts(int dpi, const GdiObjects& gdi) : window_default_(MakeWindowDefaultFont(gdi, dpi)) {
  // One font for each distinct description; several controls share it.
  for (const auto& control : ui::MainForm().controls) {
    const bool made =
        std::ranges::any_of(fonts_, [&](const Font& font) { return font.wanted == control.font; });
    // Controls with the default font need no entry, since FontFor returns the window default when
    // nothing matches.
    if (control.font.IsWindowDefault() || made) continue;
    fonts_.push_back({control.font, MakeDescribedFont(gdi, control.font, dpi)});
  }
}

HFONT Fonts::FontFor(const ui::FontSpec& wanted) const {
  for (const auto& font : fonts_)
    if (font.wanted == wanted) return font.handle.get();
  return window_default_.get();
}

}  // namespace kestrune::win32
