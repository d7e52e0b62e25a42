// Twips (1/1440 inch) to device pixels at a given resolution.
#pragma once

namespace kestrune::ui {

inline constexpr int kTwipsPerInch = 1440;

// Rounded to the nearest pixel; at 96 dots per inch one pixel is 15 twips.
constexpr int TwipsToPixels(int twips, int dpi) {
  const long long scaled = static_cast<long long>(twips) * dpi;
  return static_cast<int>((scaled + kTwipsPerInch / 2) / kTwipsPerInch);
}

// Font height in pixels for a size in hundredths of a point.
constexpr int PointsToPixels(int centipoints, int dpi) {
  const long long scaled = static_cast<long long>(centipoints) * dpi;
  return static_cast<int>((scaled + 7200 / 2) / 7200);
}

}  // namespace kestrune::ui
