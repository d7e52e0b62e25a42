#include "main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "click_actions.h"
#include "color_table.h"
#include "control_colors.h"
#include "desktop_contrast.h"
#include "error_report.h"
#include "failure_report.h"
#include "legend_image.h"
#include "legend_pixmap.h"
#include "name_box_validator.h"
#include "qt_name_controls.h"
#include "readme_text.h"
#include "shell_rules.h"
#include "twips.h"

namespace kestrune::qt {
namespace {

using ui::ColorSpec;
using ui::ControlId;
using ui::ControlKind;

// Qt lays widgets out in device-independent pixels, 96 to the inch.
constexpr int kLogicalDpi = 96;

constexpr int Pixels(int twips) {
  return ui::TwipsToPixels(twips, kLogicalDpi);
}

QRect GeometryOf(const ui::ControlDescription& c) {
  const ui::PixelRect place = ui::ToPixels(c.twips, kLogicalDpi);
  return {place.left, place.top, place.width, place.height};
}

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

// The desktop's colours, as the shared colour rule takes them.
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

QString ReadMeForDisplay() {
  return ToQString(ui::ReadMeText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

[[noreturn]] void ContentMismatch(const ui::ControlDescription& c) {
  throw std::logic_error("the control " + std::string(c.name) + " cannot hold its content");
}

QWidget* NewWidget(const ui::ControlDescription& c, QWidget* parent) {
  const QString text = ToQString(c.text);
  switch (c.kind) {
    case ControlKind::Frame: return new QGroupBox(text, parent);
    case ControlKind::TextBox: {
      if (c.multiline) {
        auto* box = new QPlainTextEdit(text, parent);
        box->setReadOnly(true);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WordWrap);
        return box;
      }
      auto* box = new QLineEdit(text, parent);
      // The box for the name: its limit, in whole characters.
      if (c.max_length != 0) box->setValidator(new NameBoxValidator(box));
      return box;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      // What is typed stays as typed: only an exact label names a colour.
      combo->setCompleter(nullptr);
      combo->setMaxVisibleItems(ui::kChooserVisibleRows);
      return combo;
    }
    case ControlKind::PushButton: {
      auto* button = new QPushButton(text, parent);
      // No button answers Enter.
      button->setAutoDefault(false);
      button->setDefault(false);
      return button;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(text, parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::Picture:
      if (c.content != ui::Content::ColorLegend) ContentMismatch(c);
      return new LegendView(DrawColorLegend(), parent);
  }
  throw std::logic_error("the control " + std::string(c.name) + " is of no known kind");
}

// On Linux, Qt gives a combo box its current text as its name and leaves
// screen readers to find what it is for through the label that names it
// (the labelled-by relation). That label is hidden: it shows nothing.
void AddNamingLabel(QWidget& combo, const ui::ControlDescription& c) {
  auto* label = new QLabel(ToQString(c.accessible_name), combo.parentWidget());
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(&combo);
  label->hide();
}

// Qt presents a plain widget as a filler; the program's window is a window
// (a frame to AT-SPI), which screen readers announce by its title.
QAccessibleInterface* WindowRoleFactory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(MainWindow::staticMetaObject.className()) || !object->isWidgetType())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

QFont FontFor(const ui::FontSpec& wanted) {
  if (wanted.IsWindowDefault()) {
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
  }
  QFont font(ToQString(wanted.face));
  font.setPointSizeF(wanted.size_centipoints / 100.0);
  font.setWeight(static_cast<QFont::Weight>(wanted.weight));
  font.setItalic(wanted.italic);
  return font;
}

QPalette::ColorRole SystemColorRole(ui::SystemColor color) {
  switch (color) {
    // Caption text is drawn on the caption, as highlighted text is on the
    // highlight: both are the light text of the desktop's accent colour.
    case ui::SystemColor::CaptionText: return QPalette::HighlightedText;
  }
  return QPalette::WindowText;
}

MainWindow::MainWindow(Clipboard& clipboard, QWidget* parent) : QWidget(parent), clipboard_(clipboard) {
  // Installed once however many windows there are: Qt keeps each factory once.
  QAccessible::installFactory(&WindowRoleFactory);
  const auto& form = ui::MainForm();
  setWindowTitle(ToQString(form.title));
  setWindowIcon(QIcon(QStringLiteral(":/icons/kestrune.ico")));
  setFixedSize(Pixels(form.client_width), Pixels(form.client_height));

  // Each control gets its font and colours as it is made, before its
  // content, so that the read-me text is laid out once.
  contrast_ = new DesktopContrast(this);
  const ui::SystemPalette system = SystemColors();
  setPalette(WindowPalette(system));
  for (const auto& c : form.controls) Create(c, system);
  // A widget raised goes over all its siblings: raising the bottom one first
  // stacks them as described.
  for (auto c = form.controls.rbegin(); c != form.controls.rend(); ++c) Control(c->id)->raise();
  connect(contrast_, &DesktopContrast::Changed, this, &MainWindow::ApplyFontsAndColors);
  OrderFocus();

  name_box_ = qobject_cast<QLineEdit*>(Control(ControlId::NameBox));
  chooser_ = qobject_cast<QComboBox*>(Control(ControlId::ColorChooser));
  if (name_box_ == nullptr || chooser_ == nullptr)
    throw std::logic_error("the window's description lacks the name box or the chooser");
  for (const auto& c : form.controls) {
    if (c.click == ui::ClickAction::None) continue;
    auto* button = qobject_cast<QPushButton*>(Control(c.id));
    if (button == nullptr) throw std::logic_error("the control " + std::string(c.name) + " is not a button");
    connect(button, &QPushButton::clicked, this, [this, action = c.click] { RunClick(action); });
  }
}

QWidget* MainWindow::Create(const ui::ControlDescription& c, const ui::SystemPalette& system) {
  QWidget*& slot = controls_[static_cast<std::size_t>(c.id)];
  if (slot != nullptr) return slot;
  // A frame holds its controls, placed from its own top-left corner.
  QWidget* parent = c.parent ? Create(ui::Describe(*c.parent), system) : this;
  QWidget* widget = NewWidget(c, parent);
  widget->setObjectName(QString::fromLatin1(c.name.data(), static_cast<qsizetype>(c.name.size())));
  widget->setGeometry(GeometryOf(c));
  widget->setEnabled(c.enabled);
  widget->setFocusPolicy(ui::TakesFocus(c) ? Qt::StrongFocus : Qt::NoFocus);
  widget->setAccessibleName(ToQString(c.accessible_name));
  widget->setAccessibleDescription(ToQString(c.accessible_description));
  if (c.kind == ControlKind::ComboBox && !c.accessible_name.empty()) AddNamingLabel(*widget, c);
  ApplyFontAndColors(*widget, c, system);
  FillContent(*widget, c);
  slot = widget;
  return widget;
}

void MainWindow::FillContent(QWidget& widget, const ui::ControlDescription& c) {
  switch (c.content) {
    case ui::Content::ReadMeText:
      if (auto* box = qobject_cast<QPlainTextEdit*>(&widget)) {
        box->setPlainText(ReadMeForDisplay());
        return;
      }
      ContentMismatch(c);
    case ui::Content::ColorLabels:
      if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        for (const auto& entry : ColorTable()) combo->addItem(ToQString(entry.label));
        // The initial text shown as the picked entry, so that the arrow keys
        // and the list start from there.
        const auto initial = ui::InitialChoice(c);
        combo->setCurrentIndex(initial ? static_cast<int>(*initial) : -1);
        combo->setEditText(ToQString(c.text));
        return;
      }
      ContentMismatch(c);
    case ui::Content::ColorLegend:
    case ui::Content::None: return;
  }
}

void MainWindow::OrderFocus() {
  const std::vector<ControlId> stops = ui::TabStops();
  // Qt's focus chain is a ring and every other widget is passed over, so
  // from the last stop Tab comes round to the first.
  for (std::size_t i = 1; i < stops.size(); ++i) setTabOrder(Control(stops[i - 1]), Control(stops[i]));
  Control(stops.front())->setFocus();
}

ui::SystemPalette MainWindow::SystemColors() const {
  return DesktopPalette(QGuiApplication::palette(), contrast_->HighContrast());
}

QPalette MainWindow::WindowPalette(const ui::SystemPalette& system) {
  QPalette own;
  if (const auto background = ui::FormBackground(system)) own.setColor(QPalette::Window, ToQColor(*background));
  return own;
}

void MainWindow::ApplyFontAndColors(QWidget& widget, const ui::ControlDescription& c,
                                    const ui::SystemPalette& system) {
  widget.setFont(FontFor(c.font));
  widget.setPalette(PaletteFor(c, ui::ColorsOf(c, system)));
  // A frame paints its own background, as it may stand over another.
  widget.setAutoFillBackground(c.background.kind != ColorSpec::Kind::Default &&
                               BackgroundRole(c.kind) == QPalette::Window);
}

void MainWindow::ApplyFontsAndColors() {
  const ui::SystemPalette system = SystemColors();
  setPalette(WindowPalette(system));
  for (const auto& c : ui::MainForm().controls) ApplyFontAndColors(*Control(c.id), c, system);
}

bool MainWindow::event(QEvent* event) {
  // A new theme comes with a new palette: see whether it is a high-contrast
  // one, too.
  if (event->type() == QEvent::ApplicationPaletteChange) contrast_->Refresh();
  if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::ApplicationPaletteChange)
    ApplyFontsAndColors();
  return QWidget::event(event);
}

void MainWindow::RunClick(ui::ClickAction action) {
  // A failed step leaves the name as it was; the user is told and goes on.
  ui::RunReportingFailure(
      ui::kAfterFailedOperation,
      [&] {
        ComboBoxChooser chooser(*chooser_);
        LineEditNameBox name_box(*name_box_);
        ui::RunClickAction(action, {chooser, name_box, clipboard_});
      },
      [this](const std::string& text) { ShowError(this, text); });
}

}  // namespace kestrune::qt
