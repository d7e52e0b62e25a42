#include "ui/qt/main_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "ui/click_actions.h"
#include "ui/failure_report.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/colors.h"
#include "ui/qt/controls.h"
#include "ui/qt/desktop_theme.h"
#include "ui/qt/error_report.h"
#include "ui/qt/focus.h"
#include "ui/qt/fonts.h"
#include "ui/qt/icons.h"
#include "ui/qt/name_controls.h"
#include "ui/qt/text.h"
#include "ui/shell_rules.h"
#include "ui/spoken_text.h"
#include "ui/twips.h"

namespace kestrune::qt {
namespace {

using ui::ControlId;

// Qt lays widgets out in device-independent pixels, the reference
// resolution's.

constexpr int Pixels(int twips) {
  return ui::TwipsToPixels(twips, kReferenceDpi);
}

QRect GeometryOf(const ui::ControlDescription& c) {
  const ui::PixelRect place = ui::ToPixels(c.twips, kReferenceDpi);
  return {place.left, place.top, place.width, place.height};
}

// The margin the description leaves between the client area's left edge
// and its controls.
int LeftMargin(const ui::FormDescription& form) {
  int margin = form.client_width;
  for (const auto& c : form.controls)
    if (!c.parent) margin = std::min(margin, c.twips.left);
  return Pixels(margin);
}

}  // namespace

MainWindow::MainWindow(kestrune::Clipboard& clipboard, TitleBarBy title_bar, QWidget* parent)
    : QWidget(parent), clipboard_(clipboard) {
  PresentAsWindow(*this);
  const auto& form = ui::MainForm();
  setWindowTitle(ToQString(form.title));
  // A fixed window: a title bar with minimise and close, no maximise, as
  // the window manager or compositor is told (Qt 6.4's own Wayland frame
  // ignores it: platform_choice.h).
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(Pixels(form.client_width), Pixels(form.client_height));
  if (title_bar == TitleBarBy::Window) {
    // The title aligned with the controls below it.
    title_bar_ = new TitleBar(*this, windowTitle(), LeftMargin(form));
    client_top_ = title_bar_->height();
    setFixedSize(width(), client_top_ + height());
  }

  // Each control gets its font and colours as it is made, before its
  // content, so that the read-me text is laid out once.
  theme_ = new DesktopTheme(this);
  const ui::SystemPalette system = SystemColors();
  setPalette(WindowPalette(system, QGuiApplication::palette()));
  if (title_bar_ != nullptr) title_bar_->ApplyColors(system);
  for (const auto& c : form.controls) Create(c, system);
  // A widget raised goes over all its siblings: raising the bottom one first
  // stacks them as described.
  for (auto c = form.controls.rbegin(); c != form.controls.rend(); ++c) Control(c->id)->raise();
  connect(theme_, &DesktopTheme::Changed, this, &MainWindow::ApplyFontsAndColors);
  OrderFocus([this](ControlId id) { return Control(id); });

  name_box_ = qobject_cast<QLineEdit*>(Control(ControlId::NameBox));
  chooser_ = qobject_cast<QComboBox*>(Control(ControlId::ColorChooser));
  if (name_box_ == nullptr || chooser_ == nullptr)
    throw std::logic_error("the window's description lacks the name box or the chooser");
  SayNameWithColors(*name_box_);
  AddStatusNotice(*this);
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
  QWidget* widget = NewControl(c, parent);
  widget->setObjectName(QString::fromLatin1(c.name.data(), static_cast<qsizetype>(c.name.size())));
  // The window's own controls start below its own title bar, if it has one.
  widget->setGeometry(GeometryOf(c).translated(0, c.parent ? 0 : client_top_));
  widget->setEnabled(c.enabled);
  widget->setFocusPolicy(ui::TakesFocus(c) ? Qt::StrongFocus : Qt::NoFocus);
  DescribeToScreenReaders(*widget, c);
  ApplyFontAndColors(*widget, c, system);
  FillContent(*widget, c);
  slot = widget;
  return widget;
}

ui::SystemPalette MainWindow::SystemColors() const {
  return DesktopPalette(QGuiApplication::palette(), theme_->HighContrast());
}

void MainWindow::ApplyFontAndColors(QWidget& widget, const ui::ControlDescription& c,
                                    const ui::SystemPalette& system) {
  widget.setFont(FontFor(c.font));
  ApplyColors(widget, c, system);
}

void MainWindow::ApplyFontsAndColors() {
  const ui::SystemPalette system = SystemColors();
  setPalette(WindowPalette(system, QGuiApplication::palette()));
  if (title_bar_ != nullptr) title_bar_->ApplyColors(system);
  for (const auto& c : ui::MainForm().controls) ApplyFontAndColors(*Control(c.id), c, system);
}

bool MainWindow::event(QEvent* event) {
  // What the first paint need not wait for comes after it: following the
  // desktop's theme, and the icon's eight images, decoded and sent to the X
  // server (the title bar and the task switcher show it a moment later).
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    QTimer::singleShot(0, this, [this] {
      theme_->Follow();
      setWindowIcon(WindowIcon());
    });
  }
  // A new theme comes with a new palette: see whether it is a high-contrast
  // one, too.
  if (event->type() == QEvent::ApplicationPaletteChange) theme_->Refresh();
  if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::ApplicationPaletteChange)
    ApplyFontsAndColors();
  return QWidget::event(event);
}

void MainWindow::RunClick(ui::ClickAction action) {
  // A failed step leaves the name as it was; the user is told and goes on.
  // One that ran through tells its outcome, where the focus is.
  std::u16string status;
  ui::RunReportingFailure(
      ui::kAfterFailedOperation,
      [&] {
        ColorChooser chooser(*chooser_);
        NameBox name_box(*name_box_);
        const std::u16string chooser_text = chooser.ReadChooserText();
        const std::u16string before = name_box.ReadName();
        ui::RunClickAction(action, {chooser, name_box, clipboard_});
        status = ui::StatusAfterClick(action, chooser_text, before, name_box.ReadName());
      },
      [this](const std::string& text) {
        ShowError(this, text, title_bar_ != nullptr ? TitleBarBy::Window : TitleBarBy::Desktop);
      });
  TellStatus(*this, ToQString(status));
}

}  // namespace kestrune::qt
