// The fonts of the faces the window's description names, made for one
// resolution and owned here.
#pragma once

#include <windows.h>

#include <vector>

#include "ui/form_description.h"
#include "ui/win32/gdi_objects.h"

namespace kestrune::win32 {

class Fonts {
 public:
  // Makes every font at once, with `gdi`. Throws PlatformError naming the
  // font that could not be made.
  Fonts(int dpi, const GdiObjects& gdi);

  // The font for a control's font description; the window default font for
  // controls that have none of their own.
  HFONT FontFor(const ui::FontSpec& wanted) const;

 private:
  struct Font {
    ui::FontSpec wanted;
    UniqueFont handle;
  };
  std::vector<Font> fonts_;
  UniqueFont window_default_;
};

}  // namespace kestrune::win32
