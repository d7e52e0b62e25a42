// How well one colour stands out from another, as the Web Content
// Accessibility Guidelines measure it, and the text colour that follows.
#pragma once

#include "core/color_table.h"

namespace kestrune::ui {

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(Rgb color);

// (lighter + 0.05) / (darker + 0.05): from 1 (the same) to 21 (black on
// white), the same either way round.
double ContrastRatio(Rgb a, Rgb b);

// The least contrast of text that reads easily (WCAG level AA).
inline constexpr double kLegibleContrast = 4.5;

// `wanted` where it contrasts at least kLegibleContrast with `background`;
// otherwise white, or black where black contrasts more (on a light
// background).
Rgb LegibleTextOn(Rgb background, Rgb wanted);

// Greyed text: `text` taken halfway towards `background`, as the classic
// Windows scheme greys black on white to (128, 128, 128).
Rgb GreyedTextOn(Rgb background, Rgb text);

}  // namespace kestrune::ui
