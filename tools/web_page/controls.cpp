#include "controls.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "accessibility.h"
#include "core/color_table.h"
#include "fonts.h"
#include "html.h"
#include "ui/form_description.h"
#include "ui/readme_text.h"
#include "ui/shell_rules.h"

namespace kestrune::web {
namespace {

using ui::ControlDescription;
using ui::ControlKind;

std::string Px(int twips) {
  return std::to_string(ui::TwipsToPixels(twips, kReferenceDpi)) + "px";
}

std::string Name(const ControlDescription& c) {
  return std::string(c.name);
}

// The control's role, by which the script finds it.
std::string_view RoleName(ui::ControlId id) {
  switch (id) {
    case ui::ControlId::ReadMeFrame: return "ReadMeFrame";
    case ui::ControlId::ReadMeBox: return "ReadMeBox";
    case ui::ControlId::LegendFrame: return "LegendFrame";
    case ui::ControlId::Legend: return "Legend";
    case ui::ControlId::ChooserFrame: return "ChooserFrame";
    case ui::ControlId::AddButton: return "AddButton";
    case ui::ControlId::ColorChooser: return "ColorChooser";
    case ui::ControlId::NameFrame: return "NameFrame";
    case ui::ControlId::CopyNameButton: return "CopyNameButton";
    case ui::ControlId::NameBox: return "NameBox";
    case ui::ControlId::ReleaseLabel: return "ReleaseLabel";
  }
  return "";
}

// What a click does, marking a button the script connects to the compiled
// click, which says where its result goes.
std::string ClickAttribute(const ControlDescription& c) {
  switch (c.click) {
    case ui::ClickAction::None: return "";
    case ui::ClickAction::AddColorCode: return " data-click=\"add\"";
    case ui::ClickAction::CopyName: return " data-click=\"copy\"";
  }
  return "";
}

// The id, the control's number and role for the script, what a click on
// it does, and what a screen reader says it is where its caption does not.
std::string Common(const ControlDescription& c) {
  std::string attributes = " id=\"" + Name(c) + "\" data-control=\"" +
                           std::to_string(static_cast<int>(c.id)) + "\" data-role=\"" +
                           std::string(RoleName(c.id)) + "\"" + ClickAttribute(c);
  attributes += NameAttribute(c);
  // The focus starts at the first stop, scripts or not.
  if (c.id == ui::TabStops().front()) attributes += " autofocus";
  return attributes;
}

std::string Markup(const ControlDescription& c);

std::string ChildrenMarkup(std::optional<ui::ControlId> parent) {
  std::string markup;
  for (const auto* child : ChildrenInTabOrder(parent)) markup += Markup(*child);
  return markup;
}

// An editable combo box as WAI-ARIA 1.2 draws one: a text field, a button
// that opens the list (the mouse's and touch's way; the keyboard has
// Alt+Down) and the list itself.
std::string ChooserMarkup(const ControlDescription& c) {
  const std::string name = Name(c);
  const std::string list = name + "-list";
  std::string markup = "<div id=\"" + name + "-box\" class=\"combo\"><input type=\"text\"" + Common(c) +
                       ComboBoxAttributes(list) + " value=\"" + Escaped(c.text) +
                       "\" autocomplete=\"off\" spellcheck=\"false\">";
  markup += "<button type=\"button\" id=\"" + name + "-open\"" + OpenerAttributes(c, list) + "></button>";
  return markup + "</div>";
}

// The chooser's list opens over the whole window, as the desktop's drop-down
// list does: it stands in the window itself, above every frame.
std::string ListMarkup(const ControlDescription& c) {
  const std::string name = Name(c);
  std::string markup = "<ul id=\"" + name + "-list\"" + ListBoxAttributes(c) + " hidden>";
  for (const auto& row : ColorTable())
    markup += "<li id=\"" + name + "-" + std::to_string(row.position) + "\"" + OptionAttributes() + ">" +
              Escaped(row.label) + "</li>";
  return markup + "</ul>";
}

// The control's place in the window's client area.
ui::TwipsRect InWindow(const ControlDescription& c) {
  ui::TwipsRect r = c.twips;
  for (auto parent = c.parent; parent; parent = ui::Describe(*parent).parent) {
    r.left += ui::Describe(*parent).twips.left;
    r.top += ui::Describe(*parent).twips.top;
  }
  return r;
}

std::string Markup(const ControlDescription& c) {
  switch (c.kind) {
    case ControlKind::Frame: {
      std::string markup = "<fieldset" + Common(c) + ">";
      if (!c.text.empty()) markup += "<legend>" + Escaped(c.text) + "</legend>";
      return markup + ChildrenMarkup(c.id) + "</fieldset>";
    }
    case ControlKind::TextBox: {
      const std::string state = c.enabled ? "" : " disabled";
      if (c.multiline) {
        const std::u16string_view text = c.content == ui::Content::ReadMeText ? ui::ReadMeText() : c.text;
        return "<textarea" + Common(c) + state + ">" + Escaped(text) + "</textarea>";
      }
      std::string markup = "<input type=\"text\"" + Common(c) + state + " value=\"" + Escaped(c.text) + "\"";
      if (c.max_length != 0) markup += " maxlength=\"" + std::to_string(c.max_length) + "\"";
      return markup + " spellcheck=\"false\">";
    }
    case ControlKind::ComboBox: return ChooserMarkup(c);
    case ControlKind::PushButton:
      return "<button type=\"button\"" + Common(c) + ">" + Escaped(c.text) + "</button>";
    case ControlKind::Label:
      return "<div" + Common(c) + (c.enabled ? "" : DisabledLabelAttributes()) + ">" + Escaped(c.text) +
             "</div>";
    case ControlKind::Picture:
      return "<canvas" + Common(c) + ImageAttributes(c) + "></canvas>" + DescriptionElement(c);
  }
  return "";
}

}  // namespace

std::vector<const ControlDescription*> ChildrenInTabOrder(std::optional<ui::ControlId> parent) {
  std::vector<const ControlDescription*> children;
  for (const auto& c : ui::MainForm().controls)
    if (c.parent == parent) children.push_back(&c);
  std::stable_sort(children.begin(), children.end(), [](const auto* a, const auto* b) {
    return a->tab_index.value_or(1 << 30) < b->tab_index.value_or(1 << 30);
  });
  return children;
}

std::string ControlsMarkup() {
  std::string markup = ChildrenMarkup(std::nullopt);
  for (const auto& c : ui::MainForm().controls)
    if (c.kind == ControlKind::ComboBox) markup += ListMarkup(c);
  return markup;
}

std::string LayoutRules() {
  const auto& form = ui::MainForm();
  std::string css = "#client{width:" + Px(form.client_width) + ";height:" + Px(form.client_height) + "}";
  const auto count = static_cast<int>(form.controls.size());
  for (int place = 0; place < count; ++place) {
    const ControlDescription& c = form.controls[static_cast<std::size_t>(place)];
    // The chooser's box is placed; its field and list are inside it.
    const std::string box = c.kind == ControlKind::ComboBox ? "#" + Name(c) + "-box" : "#" + Name(c);
    css += box + "{left:" + Px(c.twips.left) + ";top:" + Px(c.twips.top) + ";width:" + Px(c.twips.width) +
           ";height:" + Px(c.twips.height) + ";z-index:" + std::to_string(count - place) + "}";
    if (c.kind != ControlKind::Picture) {
      const std::string font = CssFont(c.font);
      css += "#" + Name(c) + "{font:" + font + (c.multiline ? ";line-height:" + CssLineHeight(c.font) : "") + "}";
      // A button's caption line fills the room between its borders (1 px
      // each, style.css): the engines then centre it on the same pixel,
      // where they differ in centring a line of the font's own height.
      if (c.kind == ControlKind::PushButton)
        css += "#" + Name(c) + "{line-height:" +
               std::to_string(ui::TwipsToPixels(c.twips.height, kReferenceDpi) - 2) + "px}";
      if (c.kind == ControlKind::ComboBox) {
        const ui::TwipsRect at = InWindow(c);
        css += "#" + Name(c) + "-list{font:" + font + ";left:" + Px(at.left) +
               ";top:" + Px(at.top + at.height) + ";min-width:" + Px(at.width) +
               ";z-index:" + std::to_string(count + 1) + "}";
      }
      if (c.kind == ControlKind::Frame) css += "#" + Name(c) + ">legend{font:" + font + "}";
    }
  }
  // The open list shows this many rows, and scrolls to the rest.
  css +=
      "[role=listbox]{max-height:calc(" + std::to_string(ui::kChooserVisibleRows) + " * var(--row) + 2px)}";
  return css;
}

}  // namespace kestrune::web
