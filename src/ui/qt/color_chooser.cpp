#include "ui/qt/color_chooser.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>

#include "core/color_table.h"
#include "ui/qt/text.h"
#include "ui/shell_rules.h"

namespace kestrune::qt {
namespace {

// The chooser: its field as wide as described, its open list as wide as
// its longest label.
class ChooserBox final : public QComboBox {
 public:
  using QComboBox::QComboBox;

  void showPopup() override {
    // Measured as the list opens, in the font it has then: the widest row
    // as the list's delegate draws it, the scroll bar and the list's frame.
    QAbstractItemView* list = view();
    const int scroll_bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->sizeHintForColumn(0) + scroll_bar + 2 * list->frameWidth());
    QComboBox::showPopup();
  }
};

}  // namespace

QComboBox* NewColorChooser(QWidget* parent) {
  auto* combo = new ChooserBox(parent);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // What is typed stays as typed: only an exact label names a colour.
  combo->setCompleter(nullptr);
  combo->setMaxVisibleItems(ui::kChooserVisibleRows);
  return combo;
}

void FillColorChooser(QComboBox& chooser, const ui::ControlDescription& c) {
  for (const auto& entry : ColorTable()) chooser.addItem(ToQString(entry.label));
  // The initial text shown as the picked entry, so that the arrow keys
  // and the list start from there.
  const auto initial = ui::InitialChoice(c);
  chooser.setCurrentIndex(initial ? static_cast<int>(*initial) : -1);
  chooser.setEditText(ToQString(c.text));
}

}  // namespace kestrune::qt
