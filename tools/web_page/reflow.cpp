#include "reflow.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "controls.h"
#include "ui/form_description.h"
#include "ui/twips.h"

namespace kestrune::web {
namespace {

using ui::ControlDescription;
using ui::ControlKind;

// What style.css puts round the client area: the body's margin each side
// and the window's border.
constexpr int kBodyMargin = 8;
constexpr int kWindowBorder = 1;
// The column's margin, and the room between two of its controls.
constexpr int kColumnMargin = 8;
// How far a control of the column may narrow where the screen is narrower
// still, in hundredths of its width: at 320 CSS pixels, less its scroll bar.
constexpr int kNarrowestPercent = 95;

int Pixels(int twips) {
  return ui::TwipsToPixels(twips, kReferenceDpi);
}

std::string Px(int pixels) {
  return std::to_string(pixels) + "px";
}

// The element that stands at a control's place: a chooser's box holds its
// field and its button.
std::string Placed(const ControlDescription& c) {
  return "#" + std::string(c.name) + (c.kind == ControlKind::ComboBox ? "-box" : "");
}

}  // namespace

std::string ReflowRules() {
  const auto& form = ui::MainForm();
  const std::vector<const ControlDescription*> column = ChildrenInTabOrder(std::nullopt);
  int widest = 0;
  for (const auto* c : column) widest = std::max(widest, Pixels(c->twips.width));
  const int window_width = Pixels(form.client_width) + 2 * (kBodyMargin + kWindowBorder);
  // Centred in the margins while they fit, at the left edge when not.
  const std::string left = "max(0px,min(" + Px(kColumnMargin) + ",(100% - " + Px(widest) + ") / 2))";

  std::string css = "@media (max-width:" + std::to_string(window_width - 1) + ".98px){";
  css += "body{margin:0}#window{display:block;border:0}";
  int top = kColumnMargin;
  for (const auto* c : column) {
    const int width = Pixels(c->twips.width);
    css += Placed(*c) + "{left:" + left + ";top:" + Px(top) +
           ";max-width:100%;min-width:" + Px((width * kNarrowestPercent + 99) / 100) + "}";
    // Inside a narrowed frame each control keeps its size and moves left as
    // far as it must to stay within the frame.
    for (const auto* child : ChildrenInTabOrder(c->id))
      css += Placed(*child) + "{left:min(" + Px(Pixels(child->twips.left)) + ",100% - " +
             Px(Pixels(child->twips.width)) + ")}";
    // The chooser's list opens under the chooser, wherever the column puts it.
    for (const auto* child : ChildrenInTabOrder(c->id))
      if (child->kind == ControlKind::ComboBox)
        css += "#" + std::string(child->name) + "-list{left:calc(" + left + " + " +
               Px(Pixels(child->twips.left)) +
               ");top:" + Px(top + Pixels(child->twips.top) + Pixels(child->twips.height)) + "}";
    top += Pixels(c->twips.height) + kColumnMargin;
  }
  css += "#client{width:auto;height:" + Px(top) + "}";
  return css + "}";
}

}  // namespace kestrune::web
