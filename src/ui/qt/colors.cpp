#include "colors.h"

#include <QWidget>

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

QColor ToQColor(Rgb color) {
  return {color.r, color.g, color.b};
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

}  // namespace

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

QPalette WindowPalette(const ui::SystemPalette& system) {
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
