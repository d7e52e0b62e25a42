// The main window as data: every shell builds Form1 and its controls from
// this one description, so no coordinate, caption or font is typed twice.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/color_table.h"
#include "ui/twips.h"

namespace kestrune::ui {

enum class ControlKind { Frame, TextBox, ComboBox, PushButton, Label, Picture };

// The controls by their role, in stacking order (top first). Each
// description also keeps the window's own name of the control ("Text1").
enum class ControlId {
  ReadMeFrame,
  ReadMeBox,
  LegendFrame,
  Legend,
  ChooserFrame,
  AddButton,
  ColorChooser,
  NameFrame,
  CopyNameButton,
  NameBox,
  ReleaseLabel,
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::ReleaseLabel) + 1;

// What fills a control beyond its caption.
enum class Content { None, ReadMeText, ColorLegend, ColorLabels };

// What a click on the control does; only the two buttons do anything.
enum class ClickAction { None, AddColorCode, CopyName };

// A font of its own, or none: the control then uses the platform's default
// font for controls.
struct FontSpec {
  std::u16string_view face;  // empty: window default
  int size_centipoints = 0;  // 825 for 8.25 pt
  int weight = 400;
  bool italic = false;
  bool IsWindowDefault() const { return face.empty(); }
  friend constexpr bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The system colours the window names, by what they are for; each shell
// maps them to its platform's own.
enum class SystemColor {
  CaptionText,  // the text on a window's title bar
};

// A fixed colour, a system colour, or the platform's default for the
// control's kind.
struct ColorSpec {
  enum class Kind { Default, Fixed, System };
  Kind kind = Kind::Default;
  Rgb rgb{};
  SystemColor system{};
};

struct ControlDescription {
  ControlId id;
  std::string_view name;  // the window's own name: "Text1", "Combo1", ...
  ControlKind kind;
  std::optional<ControlId> parent;  // none: the window's client area
  TwipsRect twips;
  std::u16string_view text = u"";  // caption or initial text
  Content content = Content::None;
  FontSpec font{};
  ColorSpec background{};
  ColorSpec foreground{};
  bool enabled = true;
  bool multiline = false;
  std::size_t max_length = 0;      // 0: no limit
  std::optional<int> tab_index{};  // none: the control takes no tab index
  ClickAction click = ClickAction::None;
  // What a screen reader says the control is, and more about it when its
  // name alone does not tell. Empty: the platform's own (a caption names
  // itself). Nothing the window shows changes.
  std::u16string_view accessible_name = u"";
  std::u16string_view accessible_description = u"";
};

struct FormDescription {
  std::u16string_view title;
  int client_width, client_height;  // twips
  Rgb background;
  // In stacking order, top first: a control drawn over a later one where
  // they overlap; a frame's controls over the frame. The control with id N
  // stands at place N.
  std::span<const ControlDescription> controls;
};

const FormDescription& MainForm();

// The description of one control.
const ControlDescription& Describe(ControlId id);

}  // namespace kestrune::ui
