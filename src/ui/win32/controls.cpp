#include "ui/win32/controls.h"

#include <algorithm>
#include <string>

#include "core/color_table.h"
#include "ui/readme_text.h"
#include "ui/shell_rules.h"
#include "ui/twips.h"
#include "ui/win32/color_chooser.h"
#include "ui/win32/legend.h"
#include "ui/win32/name_box.h"
#include "ui/win32/system_error.h"
#include "ui/win32/text.h"

namespace kestrune::win32 {
namespace {

using ui::ControlKind;

constexpr int kFirstCommandId = 100;

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
};

ControlClass ClassOfKind(const ui::ControlDescription& c) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  switch (c.kind) {
    case ControlKind::Frame: return {WC_BUTTONW, kChild | WS_CLIPCHILDREN | BS_GROUPBOX, WS_EX_CONTROLPARENT};
    case ControlKind::TextBox:
      return c.multiline ? ControlClass{WC_EDITW, kChild | ES_MULTILINE | ES_READONLY, WS_EX_CLIENTEDGE}
                         : ControlClass{WC_EDITW, kChild | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::ComboBox:
      return {WC_COMBOBOXW, kChild | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
    case ControlKind::PushButton: return {WC_BUTTONW, kChild | BS_PUSHBUTTON, 0};
    case ControlKind::Label: return {WC_STATICW, kChild | SS_LEFT | SS_NOPREFIX, 0};
    // Centred and never resized: the picture keeps its own pixels.
    case ControlKind::Picture: return {WC_STATICW, kChild | SS_BITMAP | SS_CENTERIMAGE, 0};
  }
  return {WC_STATICW, kChild, 0};
}

// Gives a made control its content, once it has its font.
void FillControl(HWND control, const ui::ControlDescription& c, const ControlLook& look,
                 const ui::PixelRect& place) {
  switch (c.content) {
    case ui::Content::ReadMeText: SetWindowTextW(control, ToWide(ui::ReadMeText()).c_str()); break;
    case ui::Content::ColorLabels:
      for (const auto& entry : ColorTable())
        SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(entry.label).c_str()));
      // The initial text shown as the picked entry, so that the arrow keys
      // and the list start from there.
      if (const auto initial = ui::InitialChoice(c)) SendMessageW(control, CB_SETCURSEL, *initial, 0);
      SetWindowTextW(control, ToWide(c.text).c_str());
      break;
    case ui::Content::ColorLegend: ShowLegend(control, look.legend, place); break;
    case ui::Content::None: break;
  }
}

// The class and styles a control is created with: visible children, the
// inputs Tab stops at carry WS_TABSTOP, disabled ones WS_DISABLED.
ControlClass ClassFor(const ui::ControlDescription& c) {
  ControlClass result = ClassOfKind(c);
  if (ui::TakesFocus(c)) result.style |= WS_TABSTOP;
  if (!c.enabled) result.style |= WS_DISABLED;
  return result;
}

}  // namespace

int CommandId(ui::ControlId id) {
  return kFirstCommandId + static_cast<int>(id);
}

void CreateControls(HWND window, HINSTANCE instance, const ControlLook& look,
                    std::span<HWND, ui::kControlCount> made, SUBCLASSPROC frame_proc, DWORD_PTR frame_data) {
  // Each new child goes below its earlier siblings, so creating the controls
  // in their stacking order stacks them as described.
  for (const auto& c : ui::MainForm().controls) {
    const ControlClass kind = ClassFor(c);
    const HWND parent = c.parent ? made[static_cast<std::size_t>(*c.parent)] : window;
    const ui::PixelRect place = ui::ToPixels(c.twips, look.dpi);
    // Content that is laid out (the read-me text, the chooser's) comes once
    // the control has its font; a caption is only kept until it is drawn.
    const bool text_later = c.content != ui::Content::None;
    const HWND control =
        CreateWindowExW(kind.ex_style, kind.name, text_later ? L"" : ToWide(c.text).c_str(), kind.style,
                        place.left, place.top, place.width, place.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(CommandId(c.id))), instance, nullptr);
    if (control == nullptr) ThrowLastError("Could not create the control " + std::string(c.name));
    made[static_cast<std::size_t>(c.id)] = control;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(look.fonts.FontFor(c.font)), FALSE);

    if (c.kind == ControlKind::Frame) SetWindowSubclass(control, frame_proc, 0, frame_data);
    if (c.kind == ControlKind::ComboBox) FitComboBox(control, place.height, look.dpi);
    if (c.id == ui::ControlId::NameBox) {
      // The edit control's limit stops plain typing, the name box's own
      // behaviour keeps every other way in whole.
      SendMessageW(control, EM_SETLIMITTEXT, c.max_length, 0);
      AttachNameBoxBehaviour(control);
    }
    FillControl(control, c, look, place);
  }
}

void LayOutControls(ControlWindows controls, const ControlLook& look) {
  for (const auto& c : ui::MainForm().controls) {
    const HWND control = controls[static_cast<std::size_t>(c.id)];
    const ui::PixelRect place = ui::ToPixels(c.twips, look.dpi);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(look.fonts.FontFor(c.font)), FALSE);
    SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (c.kind == ControlKind::ComboBox) FitComboBox(control, place.height, look.dpi);
    if (c.content == ui::Content::ColorLegend) ShowLegend(control, look.legend, place);
  }
}

std::optional<ui::ControlId> ControlOf(ControlWindows controls, HWND main_window, HWND window) {
  // Climb from a control's inner window (a combo box's edit field or list)
  // to the described control that holds it.
  for (HWND w = window; w != nullptr && w != main_window; w = GetAncestor(w, GA_PARENT)) {
    const auto found = std::ranges::find(controls, w);
    if (found != controls.end()) return static_cast<ui::ControlId>(found - controls.begin());
  }
  const HWND combo = controls[static_cast<std::size_t>(ui::ControlId::ColorChooser)];
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (GetComboBoxInfo(combo, &info) && info.hwndList == window) return ui::ControlId::ColorChooser;
  return std::nullopt;
}

}  // namespace kestrune::win32
