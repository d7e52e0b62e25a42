#include "ui/qt/controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <stdexcept>
#include <string>

#include "core/color_table.h"
#include "core/legend_image.h"
#include "ui/qt/legend.h"
#include "ui/qt/name_box.h"
#include "ui/qt/text.h"
#include "ui/readme_text.h"
#include "ui/shell_rules.h"

namespace kestrune::qt {
namespace {

using ui::ControlId;
using ui::ControlKind;

QString ReadMeForDisplay() {
  return ToQString(ui::ReadMeText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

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

[[noreturn]] void ContentMismatch(const ui::ControlDescription& c) {
  throw std::logic_error("the control " + std::string(c.name) + " cannot hold its content");
}

}  // namespace

QWidget* NewControl(const ui::ControlDescription& c, QWidget* parent) {
  const QString text = ToQString(c.text);
  switch (c.kind) {
    case ControlKind::Frame: return new QGroupBox(text, parent);
    case ControlKind::TextBox: {
      if (c.multiline) {
        auto* box = new QPlainTextEdit(text, parent);
        box->setReadOnly(true);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WordWrap);
        return box;
      }
      // The box for the name has a behaviour of its own.
      QLineEdit* box = c.id == ControlId::NameBox ? new NameBoxEdit(parent) : new QLineEdit(parent);
      box->setText(text);
      return box;
    }
    case ControlKind::ComboBox: {
      auto* combo = new ChooserBox(parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      // What is typed stays as typed: only an exact label names a colour.
      combo->setCompleter(nullptr);
      combo->setMaxVisibleItems(ui::kChooserVisibleRows);
      return combo;
    }
    case ControlKind::PushButton: {
      auto* button = new QPushButton(text, parent);
      // No button answers Enter.
      button->setAutoDefault(false);
      button->setDefault(false);
      return button;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(text, parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::Picture:
      if (c.content != ui::Content::ColorLegend) ContentMismatch(c);
      return new LegendView(DrawColorLegend(), parent);
  }
  throw std::logic_error("the control " + std::string(c.name) + " is of no known kind");
}

void FillContent(QWidget& widget, const ui::ControlDescription& c) {
  switch (c.content) {
    case ui::Content::ReadMeText:
      if (auto* box = qobject_cast<QPlainTextEdit*>(&widget)) {
        box->setPlainText(ReadMeForDisplay());
        return;
      }
      ContentMismatch(c);
    case ui::Content::ColorLabels:
      if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        for (const auto& entry : ColorTable()) combo->addItem(ToQString(entry.label));
        // The initial text shown as the picked entry, so that the arrow keys
        // and the list start from there.
        const auto initial = ui::InitialChoice(c);
        combo->setCurrentIndex(initial ? static_cast<int>(*initial) : -1);
        combo->setEditText(ToQString(c.text));
        return;
      }
      ContentMismatch(c);
    case ui::Content::ColorLegend:
    case ui::Content::None: return;
  }
}

}  // namespace kestrune::qt
