#include "colors.h"

#include "ui/control_colors.h"
#include "ui/form_description.h"

namespace kestrune::web {
namespace {

// The CSS system colours as browsers give them outside forced colours (the
// light scheme, which the page keeps): Canvas and CanvasText behind and on
// the page, Field and FieldText in fields, ButtonFace and ButtonText on
// buttons; CaptionText, kept for old pages, is CanvasText.
constexpr ui::SystemPalette kBrowserPalette{.face = {255, 255, 255},
                                            .face_text = {0, 0, 0},
                                            .field = {255, 255, 255},
                                            .field_text = {0, 0, 0},
                                            .button = {240, 240, 240},
                                            .button_text = {0, 0, 0},
                                            .caption_text = {0, 0, 0},
                                            .high_contrast = false};

std::string Css(Rgb c) {
  return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

std::string ButtonFace() {
  return "background-color:" + Css(kBrowserPalette.button) + ";color:" + Css(kBrowserPalette.button_text);
}

// The system colours a control of this kind is drawn in when the user
// forces colours; its own colours then give way to them.
std::string ForcedRule(const ui::ControlDescription& c) {
  const std::string id = "#" + std::string(c.name);
  switch (c.kind) {
    case ui::ControlKind::TextBox:
      return id + "{background-color:Field;color:FieldText}" + id + ":disabled{color:GrayText}";
    case ui::ControlKind::ComboBox:
      return id + "," + id + "-list{background-color:Field;color:FieldText}" + id +
             "-list>[aria-selected=true]{background-color:Highlight;color:HighlightText}" + id +
             "-open{background-color:ButtonFace;color:ButtonText}";
    case ui::ControlKind::PushButton: return id + "{background-color:ButtonFace;color:ButtonText}";
    case ui::ControlKind::Label:
      return id + "{background-color:Canvas;color:" + (c.enabled ? "CanvasText" : "GrayText") + "}";
    case ui::ControlKind::Frame: return id + "," + id + ">legend{background-color:Canvas;color:CanvasText}";
    case ui::ControlKind::Picture: return "";
  }
  return "";
}

}  // namespace

std::string ColorRules() {
  std::string css;
  if (const auto form = ui::FormBackground(kBrowserPalette))
    css += "#client{background-color:" + Css(*form) + "}";
  for (const auto& c : ui::MainForm().controls) {
    const ui::ControlColors colors = ui::ColorsOf(c, kBrowserPalette);
    if (c.kind == ui::ControlKind::Picture) continue;  // the legend paints every pixel itself
    const std::string id = "#" + std::string(c.name);
    // A frame's caption covers its border line, as on the desktop.
    const std::string selector = c.kind == ui::ControlKind::Frame ? id + "," + id + ">legend" : id;
    std::string rule;
    if (colors.background && c.kind != ui::ControlKind::PushButton)
      rule += "background-color:" + Css(*colors.background) + ";";
    const std::optional<Rgb> text = c.enabled ? colors.text : colors.disabled_text;
    if (text) rule += "color:" + Css(*text) + ";";
    if (!rule.empty()) css += selector + "{" + rule + "}";
    // A push button's face is the system's: the page names it, as the
    // browsers' palette gives it, so that no engine draws a face of its own.
    if (c.kind == ui::ControlKind::PushButton) css += id + "{" + ButtonFace() + "}";
    // So is the face of the button that opens the chooser's list.
    if (c.kind == ui::ControlKind::ComboBox) css += id + "-open{" + ButtonFace() + "}";
    // The chooser's open list is drawn as its field is.
    if (c.kind == ui::ControlKind::ComboBox && colors.background && colors.text)
      css += id + "-list{background-color:" + Css(*colors.background) + ";color:" + Css(*colors.text) + "}" +
             id + "-list>[aria-selected=true]{background-color:" + Css(*colors.text) +
             ";color:" + Css(*colors.background) + "}";
  }
  // And the face of the page's message's OK.
  css += "#message-ok{" + ButtonFace() + "}";
  css += "@media (forced-colors:active){#client{background-color:Canvas;color:CanvasText}";
  for (const auto& c : ui::MainForm().controls) css += ForcedRule(c);
  return css + "}";
}

}  // namespace kestrune::web
