// Whether the desktop asks for high contrast. Qt 6.4 does not say, so this
// reads what the desktop tells GTK programs: the GTK theme it names, in
// GTK_THEME or else, on X, in the X settings (Net/ThemeName, which GNOME
// switches to "HighContrast" while high contrast is on), and follows them
// as they change. On Wayland, where there are no X settings to read, it
// asks the desktop portal instead (portal_contrast.h).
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

class PortalContrast;
class XSettingsWatch;

class DesktopTheme final : public QObject {
  Q_OBJECT

 public:
  // Reads the desktop's theme once; on X, on Qt's own connection. On
  // Wayland it asks the portal, whose answer comes later: Changed() then,
  // if it is high contrast.
  explicit DesktopTheme(QObject* parent);
  ~DesktopTheme() override;

  bool HighContrast() const { return high_contrast_; }
  // From now on follows the X settings as they change, when the program
  // runs on X. That takes a connection to the display of its own, which the
  // window's first paint need not wait for: call it after. On Wayland it
  // follows the portal's setting.
  void Follow();
  // Reads the desktop's theme again; Changed() when high contrast came or went.
  void Refresh();

 signals:
  void Changed();

 private:
  bool ReadHighContrast() const;

  std::unique_ptr<XSettingsWatch> x_settings_;  // once following
  PortalContrast* portal_ = nullptr;            // on Wayland; owned here
  bool high_contrast_ = false;
};

}  // namespace kestrune::qt
