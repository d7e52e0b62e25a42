/*
 * Asks the desktop portal for its high-contrast setting with asynchronous D-Bus calls and keeps
 * the last value. Replies and change signals both pass through HighContrastFromPortalValue into
 * Take, which announces only real differences. Each ask is numbered, so that a reply overtaken by
 * a signal is dropped. Without a session bus nothing is sent and the value stays none.
 */
#include "ui/qt/portal_contrast.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QtDebug>

namespace kestrune::qt {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kKey = QStringLiteral("high-contrast");

// Variants inside variants are unwrapped this deep, no deeper.
constexpr int kMaxVariantDepth = 4;

}  // namespace

std::optional<bool> HighContrastFromPortalValue(const QVariant& value) {
  QVariant inner = value;
  for (int depth = 0; inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth) {
    // Four wrappers are taken off, at depths 0 to 3; a fifth gives none.
    if (depth == kMaxVariantDepth) return std::nullopt;
    inner = qvariant_cast<QDBusVariant>(inner).variant();
  }
  // The type is compared first because toBool() would also convert numbers and strings.
  if (inner.metaType() != QMetaType::fromType<bool>()) return std::nullopt;
  return inner.toBool();
}

PortalContrast::PortalContrast(QObject* parent) : QObject(parent) {
  Ask();
}

void PortalContrast::Follow() {
  if (following_) return;
  following_ = true;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  // SLOT names the slot as text, so a renamed slot or changed argument types would still compile
  // but fail to connect.
  bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
              SLOT(TakeSettingChanged(QString, QString, QDBusVariant)));
  // What changed between the first ask and now has sent no signal here.
  Ask();
}

void PortalContrast::Ask() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
  read << kGroup << kKey;
  // If asks 1 and 2 are out when a signal comes, the mark becomes 2 and both replies are dropped;
  // ask 3 counts again.
  const int ask = ++asks_;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, ask](QDBusPendingCallWatcher* call) {
    // Deleted later, since the watcher is still emitting the signal handled here.
    call->deleteLater();
    if (ask <= asks_before_last_signal_) return;
    const QDBusMessage reply = call->reply();
    // No portal, or one whose desktop has no such setting: nothing to follow.
    if (reply.type() != QDBusMessage::ReplyMessage) return;
    const std::optional<bool> value = HighContrastFromPortalValue(reply.arguments().value(0));
    if (!value) qWarning("The desktop portal's high-contrast setting is not a boolean: ignored.");
    Take(value);
  });
}

void PortalContrast::TakeSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
  // The portal sends this signal for its other settings too.
  if (group != kGroup || key != kKey) return;
  asks_before_last_signal_ = asks_;
  const std::optional<bool> high_contrast = HighContrastFromPortalValue(value.variant());
  if (!high_contrast) qWarning("The desktop portal's high-contrast setting is not a boolean: ignored.");
  Take(high_contrast);
}

void PortalContrast::Take(std::optional<bool> value) {
  if (value == high_contrast_) return;
  // Stored before the signal, so that a slot calling HighContrast() reads the new value.
  high_contrast_ = value;
  emit Changed();
}

}  // namespace kestrune::qt
