// Twips (1/1440 inch) to device pixels at a given resolution.
#pragma once

#include "core/reference_dpi.h"

namespace kestrune::ui {

inline constexpr int kTwipsPerInch = 1440;

// The resolutions a screen can be set to, from 25 % to 2000 % of the
// reference resolution (kReferenceDpi). A resolution outside them, which
// only a forged message can bring, is not laid out for.
inline constexpr int kLowestDpi = 24;
inline constexpr int kHighestDpi = 1920;
constexpr bool IsSettableDpi(long long dpi) {
  return dpi >= kLowestDpi && dpi <= kHighestDpi;
}

// Rounded to the nearest pixel; at the reference resolution one pixel is 15
// twips.
constexpr int TwipsToPixels(int twips, int dpi) {
  const long long scaled = static_cast<long long>(twips) * dpi;
  return static_cast<int>((scaled + kTwipsPerInch / 2) / kTwipsPerInch);
}

// Position and size in twips, from the parent's top-left corner.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The same in device pixels.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Each edge rounded on its own, so that controls that line up in twips line
// up in pixels too.
constexpr PixelRect ToPixels(TwipsRect r, int dpi) {
  return {TwipsToPixels(r.left, dpi), TwipsToPixels(r.top, dpi), TwipsToPixels(r.width, dpi),
          TwipsToPixels(r.height, dpi)};
}

// Font height in pixels for a size in hundredths of a point.
constexpr int PointsToPixels(int centipoints, int dpi) {
  const long long scaled = static_cast<long long>(centipoints) * dpi;
  return static_cast<int>((scaled + 7200 / 2) / 7200);
}

}  // namespace kestrune::ui
