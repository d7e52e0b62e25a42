// The window's controls made from its description: which Windows control
// class and styles make each kind, each control made in its place at a
// resolution, and laid out anew at another.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <span>

#include "ui/form_description.h"
#include "ui/win32/fonts.h"

namespace kestrune::win32 {

// Each described control's window, by id.
using ControlWindows = std::span<const HWND, ui::kControlCount>;

// The command id a control's notifications carry; never IDOK or IDCANCEL.
int CommandId(ui::ControlId id);

// What the controls are drawn with at one resolution.
struct ControlLook {
  int dpi;
  const Fonts& fonts;
  HBITMAP legend;
};

// Makes each control of `window` at its place, gives it its font and then
// its content, once each, and keeps it in `made`. Each frame gets
// `frame_proc` as a subclass, with `frame_data`. Throws PlatformError.
void CreateControls(HWND window, HINSTANCE instance, const ControlLook& look,
                    std::span<HWND, ui::kControlCount> made, SUBCLASSPROC frame_proc, DWORD_PTR frame_data);

// Lays the made controls out anew with `look`; cannot fail.
void LayOutControls(ControlWindows controls, const ControlLook& look);

// The described control that `window` is or is inside of (a combo box's
// edit field or list), if any.
std::optional<ui::ControlId> ControlOf(ControlWindows controls, HWND main_window, HWND window);

}  // namespace kestrune::win32
