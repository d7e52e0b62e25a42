// The window's colours: the system's palette and whether high contrast is
// on, as the shared colour rules take them, and the brushes the window
// paints its described colours with.
#pragma once

#include <windows.h>

#include <vector>

#include "ui/control_colors.h"
#include "ui/win32/gdi_objects.h"

namespace kestrune::win32 {

COLORREF ToColorRef(Rgb color);

// Whether the user has turned on high contrast.
bool SystemHighContrastOn();
// The system's current colours, as the shared colour rule takes them.
ui::SystemPalette ReadSystemPalette(bool high_contrast);

// One solid brush per colour, made with `gdi` on first use and owned here.
class Brushes {
 public:
  explicit Brushes(const GdiObjects& gdi) : gdi_(gdi) {}
  // Throws PlatformError.
  HBRUSH BrushFor(Rgb color);

 private:
  struct Brush {
    Rgb color;
    UniqueBrush handle;
  };
  const GdiObjects& gdi_;
  std::vector<Brush> brushes_;
};

}  // namespace kestrune::win32
