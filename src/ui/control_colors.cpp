#include "ui/control_colors.h"

#include "ui/contrast.h"
#include "ui/shell_rules.h"

namespace kestrune::ui {
namespace {

// Text fields and lists fill themselves in the system's field colour; the
// other kinds stand on their parent, a push button on a face of its own.
bool IsField(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::ComboBox;
}

Rgb SystemBackgroundOf(ControlKind kind, const SystemPalette& system) {
  if (IsField(kind)) return system.field;
  return kind == ControlKind::PushButton ? system.button : system.face;
}

Rgb SystemTextOf(ControlKind kind, const SystemPalette& system) {
  if (IsField(kind)) return system.field_text;
  return kind == ControlKind::PushButton ? system.button_text : system.face_text;
}

// The system's colour for what the description names.
Rgb SystemColorIn(const SystemPalette& system, SystemColor color) {
  switch (color) {
    case SystemColor::CaptionText: return system.caption_text;
  }
  return system.face_text;
}

}  // namespace

ControlColors ColorsOf(const ControlDescription& c, const SystemPalette& system) {
  if (system.high_contrast) return {};
  ControlColors colors;
  if (c.background.kind == ColorSpec::Kind::Fixed || !IsField(c.kind)) colors.background = BackgroundOf(c);
  // The colour right under the text: a push button's caption sits on the
  // button's own face, which the system draws.
  const std::optional<Rgb> under_text = c.kind == ControlKind::PushButton ? std::nullopt : colors.background;
  switch (c.foreground.kind) {
    case ColorSpec::Kind::Fixed: colors.text = c.foreground.rgb; break;
    case ColorSpec::Kind::System:
      colors.text = LegibleTextOn(under_text.value_or(SystemBackgroundOf(c.kind, system)),
                                  SystemColorIn(system, c.foreground.system));
      break;
    case ColorSpec::Kind::Default:
      if (under_text) colors.text = LegibleTextOn(*under_text, SystemTextOf(c.kind, system));
      break;
  }
  if (under_text && colors.text) colors.disabled_text = GreyedTextOn(*under_text, *colors.text);
  return colors;
}

std::optional<Rgb> FormBackground(const SystemPalette& system) {
  if (system.high_contrast) return std::nullopt;
  return MainForm().background;
}

}  // namespace kestrune::ui
