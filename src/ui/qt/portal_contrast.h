// Whether the desktop asks for high contrast, as its desktop portal tells
// it: the Wayland-native source, where the program has no X settings to
// read. GNOME's key, org.gnome.desktop.a11y.interface high-contrast, read
// through the portal's Settings interface on the session bus.
#pragma once

#include <QObject>
#include <QVariant>
#include <optional>

class QDBusVariant;

namespace kestrune::qt {

// The setting's value as high contrast: a boolean, inside any variants the
// portal wraps it in (Read answers a variant holding a variant); none for
// anything else.
std::optional<bool> HighContrastFromPortalValue(const QVariant& value);

class PortalContrast final : public QObject {
  Q_OBJECT

 public:
  // Asks the portal at once and goes on: the answer comes later, if at all.
  explicit PortalContrast(QObject* parent);

  // What the portal last said; none until it answered, or when it cannot.
  std::optional<bool> HighContrast() const { return high_contrast_; }
  // From now on follows the setting as it changes. Subscribing waits for
  // the bus, which the first paint need not: call it after.
  void Follow();

 signals:
  // The value changed, or came for the first time.
  void Changed();

 private slots:
  void TakeSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void Ask();
  void Take(std::optional<bool> value);

  std::optional<bool> high_contrast_;
  bool following_ = false;
  // A change the portal signalled is newer than the answers to the asks
  // made before it: those are dropped.
  int asks_ = 0;
  int asks_before_last_signal_ = 0;
};

}  // namespace kestrune::qt
