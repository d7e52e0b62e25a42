// The program icon: a glossy pie chart in three wedges, seen from above at an angle.
#pragma once

#include "core/image.h"

namespace kestrune::icon {

// Draws the picture at size x size pixels straight from its geometry, so each size gets its own
// anti-aliased edges; the smallest sizes use bolder proportions.
RgbaImage DrawPieIcon(int size);

}  // namespace kestrune::icon
