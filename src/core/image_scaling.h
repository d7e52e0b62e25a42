// Showing a pixel picture on screens of more dots per inch: it fills the
// place the window gives it there, each screen pixel taking the colour of
// one picture pixel (nearest neighbour), so no colour is ever blended and,
// at a whole factor, each pixel becomes a square block.
#pragma once

#include "core/image.h"

namespace kestrune {

// How many screen pixels wide one picture pixel is shown on a screen of
// `ratio` screen pixels to one pixel at kReferenceDpi: the ratio itself,
// but never below 1, where the picture would lose pixels (and for a ratio
// that is no number).
double PictureScale(double ratio);

// The screen pixels that `length` picture pixels fill at `scale`, rounded to
// the nearest, as the window's places are rounded. Throws SizeError when
// the result would be too large to hold.
int ScaledLength(int length, double scale);

// `image` made width x height pixels large: each pixel takes the colour of
// the picture pixel under its centre. Throws SizeError when the result
// would be too large to hold.
Image ScaleToSize(const Image& image, int width, int height);

// `image` as a screen of `ratio` shows it: ScaledLength of each side at
// PictureScale(ratio), by ScaleToSize.
Image ScaleForScreen(const Image& image, double ratio);

}  // namespace kestrune
