/*
 * Gathers one resolution's drawing resources, left to right; when one step throws, those already
 * made are released.
 */
#include "ui/win32/dpi_resources.h"

#include "ui/win32/legend.h"

namespace kestrune::win32 {

DpiResources MakeDpiResources(int dpi, HINSTANCE instance, const GdiObjects& gdi) {
  return {dpi, std::make_unique<Fonts>(dpi, gdi), std::make_unique<Brushes>(gdi), MakeLegendBitmap(dpi, gdi),
          LoadWindowIcons(instance, dpi)};
}

}  // namespace kestrune::win32
