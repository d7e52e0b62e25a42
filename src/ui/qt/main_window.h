// Form1 with Qt Widgets: the window and its controls, built from the
// window's description, with the two buttons wired to the name operations.
#pragma once

#include <QFont>
#include <QPalette>
#include <QWidget>
#include <array>

#include "control_colors.h"
#include "form_description.h"
#include "name_controls.h"

class QComboBox;
class QLineEdit;

namespace kestrune::qt {

class DesktopContrast;

class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  // Creates the window and all its controls, hidden. Add and Copy Name use
  // `clipboard`, which must outlive the window.
  explicit MainWindow(Clipboard& clipboard, QWidget* parent = nullptr);

  QWidget* Control(ui::ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }

 protected:
  bool event(QEvent* event) override;

 private:
  // Makes the control (and the frame holding it first), in its font and
  // colours, then gives it its content.
  QWidget* Create(const ui::ControlDescription& c, const ui::SystemPalette& system);
  void FillContent(QWidget& widget, const ui::ControlDescription& c);
  void OrderFocus();
  // The desktop's colours as the colour rule takes them, high contrast
  // included.
  ui::SystemPalette SystemColors() const;
  static QPalette WindowPalette(const ui::SystemPalette& system);
  static void ApplyFontAndColors(QWidget& widget, const ui::ControlDescription& c,
                                 const ui::SystemPalette& system);
  // Fonts and colours follow the application's, and high contrast the
  // desktop's theme, which may change while the program runs; this applies
  // them all anew.
  void ApplyFontsAndColors();
  void RunClick(ui::ClickAction action);

  Clipboard& clipboard_;
  std::array<QWidget*, ui::kControlCount> controls_{};  // owned by the window
  QLineEdit* name_box_ = nullptr;
  QComboBox* chooser_ = nullptr;
  DesktopContrast* contrast_ = nullptr;  // owned by the window
};

// The font a description asks for; for one that names none, the
// application's default font, set explicitly so that it is not taken from
// the frame around the control.
QFont FontFor(const ui::FontSpec& wanted);

// The role of the application's palette nearest to a system colour the
// window names.
QPalette::ColorRole SystemColorRole(ui::SystemColor color);

}  // namespace kestrune::qt
