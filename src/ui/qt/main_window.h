// Form1 with Qt Widgets: the window and its controls, built from the
// window's description, with the two buttons wired to the name operations.
#pragma once

#include <QWidget>
#include <array>

#include "core/name_controls.h"
#include "ui/control_colors.h"
#include "ui/form_description.h"
#include "ui/qt/title_bar.h"

class QComboBox;
class QLineEdit;

namespace kestrune::qt {

class DesktopTheme;

class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  // Creates the window and all its controls, hidden. Add and Copy Name use
  // `clipboard`, which must outlive the window. A window that draws its own
  // title bar has it above its described client area, which is unchanged.
  explicit MainWindow(kestrune::Clipboard& clipboard, TitleBarBy title_bar = TitleBarBy::Desktop,
                      QWidget* parent = nullptr);

  QWidget* Control(ui::ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }

 protected:
  bool event(QEvent* event) override;

 private:
  // Makes the control (and the frame holding it first), in its font and
  // colours, then gives it its content.
  QWidget* Create(const ui::ControlDescription& c, const ui::SystemPalette& system);

  // The desktop's colours as the colour rule takes them, high contrast
  // included.
  ui::SystemPalette SystemColors() const;
  static void ApplyFontAndColors(QWidget& widget, const ui::ControlDescription& c,
                                 const ui::SystemPalette& system);
  // Fonts and colours follow the application's, and high contrast the
  // desktop's theme, which may change while the program runs; this applies
  // them all anew.
  void ApplyFontsAndColors();
  void RunClick(ui::ClickAction action);

  kestrune::Clipboard& clipboard_;
  std::array<QWidget*, ui::kControlCount> controls_{};  // owned by the window
  QLineEdit* name_box_ = nullptr;
  QComboBox* chooser_ = nullptr;
  DesktopTheme* theme_ = nullptr;  // owned by the window
  TitleBar* title_bar_ = nullptr;  // the window's own, if it draws one; owned by it
  int client_top_ = 0;             // where the described client area starts
  bool painted_ = false;           // set once the first paint has come
};

}  // namespace kestrune::qt
