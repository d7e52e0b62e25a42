/*
 * Turns a control's description into the window class and styles to create it with: the kind picks
 * the class and base styles, then ClassFor adds those that depend on focus and the enabled state.
 */
#include "control_classes.h"

#include <commctrl.h>

#include "shell_rules.h"

namespace kestrune::win32 {
namespace {

ControlClass ClassOfKind(const ui::ControlDescription& c) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  switch (c.kind) {
    case ui::ControlKind::Frame:
      // WS_EX_CONTROLPARENT lets dialog navigation step into the frame, so that Tab reaches the
      // controls that are its children.
      return {WC_BUTTONW, kChild | WS_CLIPCHILDREN | BS_GROUPBOX, WS_EX_CONTROLPARENT};
    case ui::ControlKind::TextBox:
      return c.multiline ? ControlClass{WC_EDITW, kChild | ES_MULTILINE | ES_READONLY, WS_EX_CLIENTEDGE}
                         : ControlClass{WC_EDITW, kChild | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ui::ControlKind::ComboBox:
      return {WC_COMBOBOXW, kChild | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
    case ui::ControlKind::PushButton: return {WC_BUTTONW, kChild | BS_PUSHBUTTON, 0};
    case ui::ControlKind::Label: return {WC_STATICW, kChild | SS_LEFT | SS_NOPREFIX, 0};
    // Centred and never resized: the picture keeps its own pixels.
    case ui::ControlKind::Picture: return {WC_STATICW, kChild | SS_BITMAP | SS_CENTERIMAGE, 0};
  }
  // A kind with no case above becomes a plain static.
  return {WC_STATICW, kChild, 0};
}

}  // namespace

ControlClass ClassFor(const ui::ControlDescription& c) {
  ControlClass result = ClassOfKind(c);
  if (ui::TakesFocus(c)) result.style |= WS_TABSTOP;
  if (!c.enabled) result.style |= WS_DISABLED;
  return result;
}

}  // namespace kestrune::win32
