#include "ui/qt/colors.h"

#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>

#include "ui/contrast.h"

namespace kestrune::qt {
namespace {

using ui::ControlKind;

// Where each kind of widget takes its background from: a field of its own,
// or the colour it stands on (a push button's face is its Button role,
// which the window leaves to the desktop).
QPalette::ColorRole BackgroundRole(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox: return QPalette::Base;
    case ControlKind::PushButton:
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::Picture: break;
  }
  return QPalette::Window;
}

QPalette::ColorRole ForegroundRole(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox: return QPalette::Text;
    case ControlKind::PushButton: return QPalette::ButtonText;
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::Picture: break;
  }
  return QPalette::WindowText;
}

Rgb ToRgb(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

// A palette that sets only what the colour rule gives, so that the rest
// comes from the parent: the background in every colour group, the text
// in the active and inactive ones and, greyed, in the disabled one.
QPalette PaletteFor(const ui::ControlDescription& c, const ui::ControlColors& colors) {
  QPalette palette;
  if (colors.background) palette.setColor(BackgroundRole(c.kind), ToQColor(*colors.background));
  if (colors.text) {
    const QPalette::ColorRole role = ForegroundRole(c.kind);
    palette.setColor(QPalette::Active, role, ToQColor(*colors.text));
    palette.setColor(QPalette::Inactive, role, ToQColor(*colors.text));
    palette.setColor(QPalette::Disabled, role, ToQColor(colors.disabled_text.value_or(*colors.text)));
  }
  return palette;
}

QPalette HighContrastPalette(const QPalette& desktop) {
  // The pairs the window draws text in: on the window (captions, the
  // label), in the fields and the list, on the buttons, and selected.
  constexpr std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 4> kTextOnBackground{{
      {QPalette::WindowText, QPalette::Window},
      {QPalette::Text, QPalette::Base},
      {QPalette::ButtonText, QPalette::Button},
      {QPalette::HighlightedText, QPalette::Highlight},
  }};
  const bool reads = std::ranges::all_of(kTextOnBackground, [&](const auto& pair) {
    return ui::ContrastRatio(ToRgb(desktop.color(QPalette::Active, pair.first)),
                             ToRgb(desktop.color(QPalette::Active, pair.second))) >= kHighContrast;
  });
  // Black on white; frames and bevels black, so that every edge shows.
  QPalette palette = reads ? desktop
                           : QPalette(Qt::black, Qt::white, Qt::white, Qt::black, Qt::black, Qt::black,
                                      Qt::white, Qt::white, Qt::white);
  if (!reads) {
    palette.setColor(QPalette::Highlight, Qt::black);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, Qt::black);
  }
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    const QBrush active = palette.brush(QPalette::Active, r);
    palette.setBrush(QPalette::Inactive, r, active);
    palette.setBrush(QPalette::Disabled, r, active);
  }
  return palette;
}

}  // namespace

QColor ToQColor(Rgb color) {
  return {color.r, color.g, color.b};
}

ui::SystemPalette DesktopPalette(const QPalette& desktop, bool high_contrast) {
  const auto rgb = [&](QPalette::ColorRole role) { return ToRgb(desktop.color(QPalette::Active, role)); };
  return {.face = rgb(QPalette::Window),
          .face_text = rgb(QPalette::WindowText),
          .field = rgb(QPalette::Base),
          .field_text = rgb(QPalette::Text),
          .button = rgb(QPalette::Button),
          .button_text = rgb(QPalette::ButtonText),
          .caption_text = rgb(SystemColorRole(ui::SystemColor::CaptionText)),
          .high_contrast = high_contrast};
}

QPalette WindowPalette(const ui::SystemPalette& system, const QPalette& desktop) {
  if (system.high_contrast) return HighContrastPalette(desktop);
  QPalette own;
  if (const auto background = ui::FormBackground(system))
    own.setColor(QPalette::Window, ToQColor(*background));
  return own;
}

void ApplyColors(QWidget& widget, const ui::ControlDescription& c, const ui::SystemPalette& system) {
  widget.setPalette(PaletteFor(c, ui::ColorsOf(c, system)));
  // A frame paints its own background, as it may stand over another.
  widget.setAutoFillBackground(c.background.kind != ui::ColorSpec::Kind::Default &&
                               BackgroundRole(c.kind) == QPalette::Window);
}

QPalette::ColorRole SystemColorRole(ui::SystemColor color) {
  switch (color) {
    // Caption text is drawn on the caption, as highlighted text is on the
    // highlight: both are the light text of the desktop's accent colour.
    case ui::SystemColor::CaptionText: return QPalette::HighlightedText;
  }
  return QPalette::WindowText;
}

}  // namespace kestrune::qt
