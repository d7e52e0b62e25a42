// The colour legend as a Windows bitmap, sized for the window's resolution,
// and shown in the window's picture control.
#pragma once

#include <windows.h>

#include "ui/twips.h"
#include "ui/win32/gdi_objects.h"

namespace kestrune::win32 {

// A 24-bit device-independent bitmap of the legend as large as its place at
// this resolution (never smaller than the picture itself), each of its
// pixels one of the picture's, made with `gdi`. Throws PlatformError.
UniqueBitmap MakeLegendBitmap(int dpi, const GdiObjects& gdi);

// Shows `legend` in the picture control, which keeps its place's size.
void ShowLegend(HWND picture, HBITMAP legend, const ui::PixelRect& place);

}  // namespace kestrune::win32
