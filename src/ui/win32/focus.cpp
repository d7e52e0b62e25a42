/*
 * Moves the keyboard focus between the window's controls, using the handle saved by Remember when
 * Restore has no better choice.
 */
#include "ui/win32/focus.h"

#include "ui/shell_rules.h"

namespace kestrune::win32 {

void FocusKeeper::Remember(HWND window) {
  const HWND focus = GetFocus();
  // Focus outside the window leaves the earlier remembered control in place.
  if (focus != nullptr && IsChild(window, focus)) remembered_ = focus;
}

void FocusKeeper::Restore(HWND window, HWND preferred) const {
  const auto usable = [window](HWND w) {
    // Checked at each restore, because a control may have been disabled or hidden since it was
    // remembered.
    return w != nullptr && IsChild(window, w) && IsWindowVisible(w) && IsWindowEnabled(w);
  };
  const HWND target = usable(preferred)     ? preferred
                      : usable(remembered_) ? remembered_
                                            : controls_[static_cast<std::size_t>(ui::TabStops().front())];
  SetFocus(target);
}

void FocusKeeper::MoveByTabIndex(HWND window, bool backwards) const {
  const ui::ControlId next = ui::NextTabStop(ControlOf(controls_, window, GetFocus()), backwards);
  const HWND target = controls_[static_cast<std::size_t>(next)];
  SetFocus(target);
  // As in a dialog, a text field reached by Tab has its text selected.
  const auto kind = ui::Describe(next).kind;
  if (kind == ui::ControlKind::TextBox) SendMessageW(target, EM_SETSEL, 0, -1);
  // Both ends of the selection share one parameter here: start 0, end -1 for all the text.
  if (kind == ui::ControlKind::ComboBox) SendMessageW(target, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

}  // namespace kestrune::win32
