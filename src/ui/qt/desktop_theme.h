// Whether the desktop asks for high contrast. Qt 6.4 does not say, so this
// reads what the desktop tells GTK programs: the GTK theme it names, in
// GTK_THEME or else in the X settings (Net/ThemeName, which GNOME switches
// to "HighContrast" while high contrast is on), and follows the X settings
// as they change.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestrune::qt {

// True for the high-contrast themes of GNOME ("HighContrast",
// "HighContrastInverse") and MATE ("ContrastHigh", ...), in any case.
bool IsHighContrastThemeName(std::string_view theme);

// The string setting `name` in X settings data (the _XSETTINGS_SETTINGS
// property, either byte order), if it is there; none for malformed data.
std::optional<std::string> XSettingsString(std::span<const std::uint8_t> data, std::string_view name);

class XSettingsWatch;

class DesktopTheme final : public QObject {
  Q_OBJECT

 public:
  // Reads the desktop's theme once; on X, on Qt's own connection.
  explicit DesktopTheme(QObject* parent);
  ~DesktopTheme() override;

  bool HighContrast() const { return high_contrast_; }
  // From now on follows the X settings as they change, when the program
  // runs on X. That takes a connection to the display of its own, which the
  // window's first paint need not wait for: call it after.
  void Follow();
  // Reads the desktop's theme again; Changed() when high contrast came or went.
  void Refresh();

 signals:
  void Changed();

 private:
  bool ReadHighContrast() const;

  std::unique_ptr<XSettingsWatch> x_settings_;  // once following
  bool high_contrast_ = false;
};

}  // namespace kestrune::qt
