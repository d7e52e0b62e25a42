// The colour legend as a Windows bitmap, sized for the window's resolution.
#pragma once

#include "gdi_object.h"
#include "gdi_objects.h"

namespace kestrune::win32 {

// A 24-bit device-independent bitmap of the legend, each pixel shown as a
// whole-factor block at this resolution, made with `gdi`. Throws
// PlatformError.
UniqueBitmap MakeLegendBitmap(int dpi, const GdiObjects& gdi);

}  // namespace kestrune::win32
