// What the window draws with at one resolution: fonts, brushes, the
// legend's picture and icons. All of it is made before any is used, so that
// a change of resolution happens whole or not at all.
#pragma once

#include <windows.h>

#include <memory>

#include "ui/win32/colors.h"
#include "ui/win32/fonts.h"
#include "ui/win32/gdi_objects.h"
#include "ui/win32/icons.h"

namespace kestrune::win32 {

struct DpiResources {
  int dpi;
  std::unique_ptr<Fonts> fonts;
  // Made anew with the fonts, so that a brush that could not be made is
  // asked for again, and told of again, at the next layout.
  std::unique_ptr<Brushes> brushes;
  UniqueBitmap legend;
  // None at the system's resolution, where the window class's serve.
  WindowIcons icons;
};

// Everything for `dpi`, made with `gdi` and the program's icons of
// `instance`. Throws PlatformError naming what could not be made.
DpiResources MakeDpiResources(int dpi, HINSTANCE instance, const GdiObjects& gdi);

}  // namespace kestrune::win32
