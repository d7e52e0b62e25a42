// Which colours each control is drawn in, given the system's colours: the
// described ones, with text kept legible on them, or under high contrast
// the system's own. Both shells read their platform's colours into a
// SystemPalette and apply what this decides.
#pragma once

#include <optional>

#include "core/color_table.h"
#include "ui/form_description.h"

namespace kestrune::ui {

// The colours the system draws its own windows and controls in, and
// whether the user has asked for high contrast.
struct SystemPalette {
  Rgb face;          // a dialog's background, behind frames and labels
  Rgb face_text;     // text on it
  Rgb field;         // a text field's or a list's background
  Rgb field_text;    // text in it
  Rgb button;        // a push button's face
  Rgb button_text;   // its caption
  Rgb caption_text;  // SystemColor::CaptionText
  bool high_contrast = false;
  friend constexpr bool operator==(const SystemPalette&, const SystemPalette&) = default;
};

// What a shell sets on a control; where a colour is none, the control keeps
// the system's own for its kind.
struct ControlColors {
  // For a text field or the chooser, its own background; for the other
  // kinds, the colour it stands on (a push button's face stays the system's).
  std::optional<Rgb> background;
  std::optional<Rgb> text;
  // Text of the control when disabled. The Windows controls grey their text
  // themselves; a shell whose palette carries it sets this.
  std::optional<Rgb> disabled_text;
  friend constexpr bool operator==(const ControlColors&, const ControlColors&) = default;
};

// Under high contrast, nothing: the control is drawn in the system's
// colours. Otherwise the described background (or the one the control
// stands on), and text legible on it: a system colour, described or the
// kind's default, where it contrasts at least 4.5 to 1 with that background,
// else white (black on a light background). A fixed text colour stays.
ControlColors ColorsOf(const ControlDescription& c, const SystemPalette& system);

// The window's own background: the described one, or none (the system's
// face colour) under high contrast.
std::optional<Rgb> FormBackground(const SystemPalette& system);

}  // namespace kestrune::ui
