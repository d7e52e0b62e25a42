// Showing a pixel picture larger on screens of more dots per inch: by a
// whole factor only, each pixel becoming a square block, so its pixels stay
// sharp.
#pragma once

#include "image.h"
#include "reference_dpi.h"

namespace kestrune {

// How many screen pixels wide one picture pixel is shown: the whole part of
// (dots per inch / kReferenceDpi), at least 1. The picture then never outgrows the
// place the window gives it, which grows by the exact ratio.
int WholeScaleFactor(int dpi);

// Each pixel of `image` as a factor x factor block (nearest neighbour).
// Throws SizeError when the result would be too large to hold.
Image ScaleByWholeFactor(const Image& image, int factor);

}  // namespace kestrune
