// The described faces as CSS fonts: each face first, then free faces of the
// same widths where a system lacks it.
#pragma once

#include <string>

#include "ui/form_description.h"

namespace kestrune::web {

// A CSS `font` value: style, weight, size in CSS pixels and family list.
std::string CssFont(const ui::FontSpec& font);

// The @font-face rules of DejaVu Sans, the stand-in for Tahoma and Verdana,
// with its ascent and descent rounded to whole pixels at the window's text
// size: each engine rounds the fractions its own way, which set its text
// 1 px higher or lower than another's; whole pixels set it alike.
std::string FontFaceRules();

// A CSS `line-height` value: the lines of a text box as the desktop's stand,
// one after another at the face's ascent and descent, each rounded to
// whole pixels; every engine then spaces them alike.
std::string CssLineHeight(const ui::FontSpec& font);

}  // namespace kestrune::web
