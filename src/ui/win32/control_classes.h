// Which Windows control class and styles make each kind of control.
#pragma once

#include <windows.h>

#include "form_description.h"

namespace kestrune::win32 {

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
};

// The class and styles a control is created with: visible children, the
// inputs Tab stops at carry WS_TABSTOP, disabled ones WS_DISABLED.
ControlClass ClassFor(const ui::ControlDescription& c);

}  // namespace kestrune::win32
