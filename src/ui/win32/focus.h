// Where the keyboard focus goes in the window: as in a dialog, it leaves
// with the window (deactivated or minimised) and comes back to the control
// that had it, and Tab moves it by the described tab index.
#pragma once

#include <windows.h>

#include "ui/win32/controls.h"

namespace kestrune::win32 {

class FocusKeeper {
 public:
  explicit FocusKeeper(ControlWindows controls) : controls_(controls) {}

  // Keeps the control of `window` that has the focus now, if one has.
  void Remember(HWND window);
  // Gives the focus to `preferred` if it is a control of `window` that can
  // take it, else to the one remembered, else to the first tab stop.
  void Restore(HWND window, HWND preferred) const;
  // The next (or previous) tab stop after the control with the focus; a
  // text field reached so has its text selected.
  void MoveByTabIndex(HWND window, bool backwards) const;

 private:
  ControlWindows controls_;
  // The control that had the focus when the window was last deactivated or
  // minimised.
  HWND remembered_ = nullptr;
};

}  // namespace kestrune::win32
