// The fonts and brushes the main window's controls are drawn with, made
// from the window's description for one resolution and owned here.
#pragma once

#include <windows.h>

#include <vector>

#include "control_colors.h"
#include "form_description.h"
#include "gdi_object.h"
#include "gdi_objects.h"

namespace kestrune::win32 {

class ControlStyles {
 public:
  // Makes every font at once, with `gdi`, which must outlive this. Throws
  // PlatformError naming the font that could not be made.
  ControlStyles(int dpi, const GdiObjects& gdi);

  // The font for a control's font description; the window default font for
  // controls that have none of their own.
  HFONT FontFor(const ui::FontSpec& wanted) const;
  // One solid brush per colour, made on first use. Throws PlatformError.
  HBRUSH BrushFor(Rgb color);

 private:
  struct Font {
    ui::FontSpec wanted;
    UniqueFont handle;
  };
  struct Brush {
    Rgb color;
    UniqueBrush handle;
  };
  const GdiObjects& gdi_;
  std::vector<Font> fonts_;
  UniqueFont window_default_;
  std::vector<Brush> brushes_;
};

COLORREF ToColorRef(Rgb color);

// Whether the user has turned on high contrast.
bool SystemHighContrastOn();
// The system's current colours, as the shared colour rule takes them.
ui::SystemPalette ReadSystemPalette(bool high_contrast);

}  // namespace kestrune::win32
