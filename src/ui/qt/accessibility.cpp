#include "ui/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/qt/name_box.h"
#include "ui/qt/text.h"
#include "ui/spoken_text.h"

namespace kestrune::qt {
namespace {

// The property that marks the window PresentAsWindow was given.
constexpr char kPresentedAsWindow[] = "kestrunePresentedAsWindow";

QAccessibleInterface* WindowRoleFactory(const QString&, QObject* object) {
  if (!object->isWidgetType() || !object->property(kPresentedAsWindow).toBool()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

// On Linux, Qt gives a combo box its current text as its name and leaves
// screen readers to find what it is for through the label that names it
// (the labelled-by relation). That label is hidden: it shows nothing.
void AddNamingLabel(QWidget& combo, const ui::ControlDescription& c) {
  auto* label = new QLabel(ToQString(c.accessible_name), combo.parentWidget());
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(&combo);
  label->hide();
  // Once the list moved, Orca's focus is on the combo box's text field,
  // which the label does not name: "where am I" would say the value alone.
  if (auto* box = qobject_cast<QComboBox*>(&combo); box != nullptr && box->lineEdit() != nullptr)
    box->lineEdit()->setAccessibleName(ToQString(c.accessible_name));
}

// The property that marks the window's status notice.
constexpr char kStatusNotice[] = "kestruneStatusNotice";

QAccessibleInterface* NoticeRoleFactory(const QString&, QObject* object) {
  if (!object->isWidgetType() || !object->property(kStatusNotice).toBool()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

void PresentAsWindow(QWidget& window) {
  window.setProperty(kPresentedAsWindow, true);
  // Qt keeps each factory once.
  QAccessible::installFactory(&WindowRoleFactory);
}

void DescribeToScreenReaders(QWidget& widget, const ui::ControlDescription& c) {
  widget.setAccessibleName(ToQString(c.accessible_name));
  widget.setAccessibleDescription(ToQString(c.accessible_description));
  if (c.kind == ui::ControlKind::ComboBox && !c.accessible_name.empty()) AddNamingLabel(widget, c);
}

void SayNameWithColors(QLineEdit& name_box) {
  const QString own = name_box.accessibleDescription();
  QObject::connect(&name_box, &QLineEdit::textChanged, &name_box, [&name_box, own](const QString& text) {
    const std::u16string name = ToU16String(text);
    name_box.setAccessibleDescription(ui::HoldsColorCode(name) ? ToQString(ui::SpokenName(name)) : own);
  });
  // Every road into the box that stops at the limit says so.
  if (auto* box = qobject_cast<NameBoxEdit*>(&name_box))
    QObject::connect(box, &NameBoxEdit::stoppedAtTheLimit, box, [box] {
      TellStatus(*box->window(), ToQString(ui::NameFullStatus(ToU16String(box->text()))));
    });
}

void AddStatusNotice(QWidget& window) {
  auto* notice = new QWidget(&window);
  notice->setObjectName(QString::fromLatin1(kStatusNotice));
  notice->setProperty(kStatusNotice, true);
  notice->setFocusPolicy(Qt::NoFocus);
  notice->setGeometry(0, 0, 0, 0);
  notice->hide();
  QAccessible::installFactory(&NoticeRoleFactory);
}

void TellStatus(QWidget& window, const QString& status) {
  auto* notice = window.findChild<QWidget*>(QString::fromLatin1(kStatusNotice), Qt::FindDirectChildrenOnly);
  if (notice == nullptr || status.isEmpty()) return;
  // Shown anew for each status, the same as the last one too.
  notice->hide();
  notice->setAccessibleName(status);
  notice->show();
}

}  // namespace kestrune::qt
