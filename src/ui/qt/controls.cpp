/*
 * Turns a control's description into a Qt widget in two steps: NewControl picks the widget class
 * by the control's kind, then FillContent puts in the content that the description names.
 * FillContent casts the widget back to the class NewControl chose, so it must get the same
 * description the widget was made from. A description whose kind and content do not go together
 * ends in std::logic_error.
 */
#include "ui/qt/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>
#include <string>

#include "core/legend_image.h"
#include "ui/qt/color_chooser.h"
#include "ui/qt/legend.h"
#include "ui/qt/name_box.h"
#include "ui/qt/text.h"
#include "ui/readme_text.h"

namespace kestrune::qt {
namespace {

using ui::ControlId;
using ui::ControlKind;

// Each CR LF pair becomes one LF, so "a\r\nb" is shown from "a\nb"; a CR on its own stays.
QString ReadMeForDisplay() {
  return ToQString(ui::ReadMeText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Being noreturn, it lets a case in FillContent end with this call and not run on into the next
// one.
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
        // With both scroll bars off, lines have to wrap at the box's width or their ends would be
        // out of sight; the wrapping breaks between words, not inside them.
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
    // The text is not set here: FillContent sets it, after the labels are in the list.
    case ControlKind::ComboBox: return NewColorChooser(parent);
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
    // The legend is the one picture that can be drawn, so another content is refused before a
    // widget is made.
    case ControlKind::Picture:
      if (c.content != ui::Content::ColorLegend) ContentMismatch(c);
      return new LegendView(DrawColorLegend(), parent);
  }
  // Reached when the kind matches none of the cases above.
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
        FillColorChooser(*combo, c);
        return;
      }
      ContentMismatch(c);
    // The legend got its image when NewControl made it, so nothing is left to fill in.
    case ui::Content::ColorLegend:
    case ui::Content::None: return;
  }
}

}  // namespace kestrune::qt
