#include "ui/qt/focus.h"

#include <QWidget>
#include <vector>

#include "ui/shell_rules.h"

namespace kestrune::qt {

void OrderFocus(const std::function<QWidget*(ui::ControlId)>& control) {
  const std::vector<ui::ControlId> stops = ui::TabStops();
  // Qt's focus chain is a ring and every other widget is passed over, so
  // from the last stop Tab comes round to the first.
  for (std::size_t i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(control(stops[i - 1]), control(stops[i]));
  control(stops.front())->setFocus();
}

}  // namespace kestrune::qt
