#include "ui/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "ui/qt/text.h"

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

}  // namespace kestrune::qt
