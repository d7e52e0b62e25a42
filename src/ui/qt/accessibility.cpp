#include "ui/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "ui/qt/main_window.h"
#include "ui/qt/text.h"

namespace kestrune::qt {
namespace {

QAccessibleInterface* WindowRoleFactory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(MainWindow::staticMetaObject.className()) || !object->isWidgetType())
    return nullptr;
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

void PresentMainWindowAsWindow() {
  // Qt keeps each factory once.
  QAccessible::installFactory(&WindowRoleFactory);
}

void DescribeToScreenReaders(QWidget& widget, const ui::ControlDescription& c) {
  widget.setAccessibleName(ToQString(c.accessible_name));
  widget.setAccessibleDescription(ToQString(c.accessible_description));
  if (c.kind == ui::ControlKind::ComboBox && !c.accessible_name.empty()) AddNamingLabel(widget, c);
}

}  // namespace kestrune::qt
