// The described faces as CSS fonts: each face first, then free faces of the
// same widths where a system lacks it.
#pragma once

#include <string>

#include "ui/form_description.h"

namespace kestrune::web {

// A CSS `font` value: style, weight, size in CSS pixels and family list.
std::string CssFont(const ui::FontSpec& font);

}  // namespace kestrune::web
