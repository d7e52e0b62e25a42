// The main window as data: every shell builds Form1 and its controls from
// this one description, so no coordinate, caption or font is typed twice.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "color_table.h"

namespace kestrune::ui {

enum class ControlKind { Frame, TextBox, ComboBox, PushButton, Label, Picture };

// The controls, named as the window names them.
enum class ControlId {
  Frame3,
  Text2,
  Frame4,
  Image1,
  Frame2,
  Command1,
  Combo1,
  Frame1,
  Command2,
  Text1,
  Label3
};

// What fills a control beyond its caption.
enum class Content { None, ReadMeText, ColorLegend, ColorLabels };

// A font of its own, or none: the control then uses the platform's default
// font for controls.
struct FontSpec {
  std::u16string_view face;  // empty: window default
  int size_centipoints = 0;  // 825 for 8.25 pt
  int weight = 400;
  bool italic = false;
  bool IsWindowDefault() const { return face.empty(); }
};

// A fixed colour, one of the platform's numbered system colours, or the
// platform's default for the control's kind.
struct ColorSpec {
  enum class Kind { Default, Fixed, System };
  Kind kind = Kind::Default;
  Rgb rgb{};
  int system_index = 0;
};

struct ControlDescription {
  ControlId id;
  std::string_view name;
  ControlKind kind;
  std::optional<ControlId> parent;  // none: the window's client area
  int left, top, width, height;     // twips, from the parent's top-left corner
  std::u16string_view text;         // caption or initial text
  Content content;
  FontSpec font;
  ColorSpec background;
  ColorSpec foreground;
  bool enabled;
  bool multiline;
  std::size_t max_length;        // 0: no limit
  std::optional<int> tab_index;  // none: the control takes no tab index
};

struct FormDescription {
  std::string_view name;
  std::u16string_view title;
  int client_width, client_height;  // twips
  Rgb background;
  // In stacking order, top first: a control drawn over a later one where
  // they overlap; a frame's controls over the frame.
  std::span<const ControlDescription> controls;
};

const FormDescription& MainForm();

// The description of one control; every id has exactly one.
const ControlDescription& Describe(ControlId id);

}  // namespace kestrune::ui
