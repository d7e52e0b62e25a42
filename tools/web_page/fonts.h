// The described faces as CSS fonts: each face first, then free faces of the
// same widths where a system lacks it.
#pragma once

#include <string>

#include "ui/form_description.h"

namespace kestrune::web {

// A CSS `font` value: style, weight, size in CSS pixels and family list.
std::string CssFont(const ui::FontSpec& font);

// A CSS `line-height` value: the lines of a text box as the desktop's stand,
// one after another at the face's ascent and descent, each rounded to
// whole pixels; every engine then spaces them alike.
std::string CssLineHeight(const ui::FontSpec& font);

}  // namespace kestrune::web
