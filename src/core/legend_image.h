// The colour legend: every row of the colour table as a framed swatch with
// its label beside it, drawn by portable code for the user interface to show.
#pragma once

#include "core/color_table.h"
#include "core/image.h"

namespace kestrune {

// Row i (1-based) of the legend occupies y = 8i - 7 .. 8i + 1.
inline constexpr int kLegendRowPitch = 8;

inline constexpr int kLegendWidth = 109;
// Every row, and one line of background below the last.
inline constexpr int kLegendHeight = kLegendRowPitch * static_cast<int>(kColorCount) + 3;
inline constexpr Rgb kLegendBackground{224, 224, 224};
inline constexpr Rgb kLegendInk{0, 0, 0};

// The swatch frame's left and right columns; its top is y = 8i - 7 and its
// bottom y = 8i.
inline constexpr int kSwatchLeft = 4;
inline constexpr int kSwatchRight = 24;
// Where every label's first glyph starts; its capitals stand on y = 8i - 1.
inline constexpr int kLabelLeft = 31;

Image DrawColorLegend();

}  // namespace kestrune
