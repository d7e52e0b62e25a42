// The resolution the window is described at, and that every shell scales
// from: Windows' 100 %, the pixel of Qt's device-independent layout, the
// CSS pixel.
#pragma once

namespace kestrune {

inline constexpr int kReferenceDpi = 96;

}  // namespace kestrune
