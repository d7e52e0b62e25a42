#include "name_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "name_entry.h"
#include "name_limit.h"
#include "text.h"

namespace kestrune::qt {
namespace {

QString ByTheRuleFromOutside(const QString& text) {
  return ToQString(ui::TextFromOutside(ToU16String(text)));
}

// Whether QLineEdit would type the key's text (its rule for key events):
// no Ctrl shortcut, and a printable character, a format character, one of
// private use or a whole surrogate pair.
bool TypesText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  if (first.category() == QChar::Other_Format) return true;
  if (event.modifiers() == Qt::ControlModifier ||
      event.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
    return false;
  return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
         (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// The colour codes of the table, and whatever else QLineEdit shows as a
// space: the control characters but TAB.
bool IsColorCode(QChar unit) {
  return unit.unicode() < 0x20 && unit != u'\t';
}

}  // namespace

QValidator::State NameBoxValidator::validate(QString& input, int& position) const {
  std::u16string text = ToU16String(input);
  auto caret = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(input.size())));
  if (std::u16string ruled = ui::TextFromOutside(text); ruled != text) {
    text = std::move(ruled);
    caret = std::min(caret, text.size());
  }
  const std::u16string_view head = std::u16string_view(text).substr(0, caret);
  const std::u16string_view tail = std::u16string_view(text).substr(caret);
  const std::u16string_view kept_head = ui::HeadThatFits(head, tail);
  std::u16string mended(kept_head);
  mended += tail;
  // A text too long even after the caret (set from outside with the caret
  // at its start) is cut at its end, as the name is everywhere else.
  const std::u16string_view whole = ClipName(mended);
  if (whole == ToU16String(input)) return Acceptable;
  input = ToQString(whole);
  position = static_cast<int>(std::min(kept_head.size(), whole.size()));
  return Acceptable;
}

NameBoxEdit::NameBoxEdit(QWidget* parent) : QLineEdit(parent) {
  setValidator(new NameBoxValidator(this));
}

QString NameBoxEdit::FittingInsertion(const QString& text) const {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  return FittingInsertion(text, start, hasSelectedText() ? selectionEnd() : start);
}

QString NameBoxEdit::FittingInsertion(const QString& text, int start, int end) const {
  const std::u16string now = ToU16String(this->text());
  std::u16string head = now.substr(0, static_cast<std::size_t>(start));
  const std::size_t before = head.size();
  head += ToU16String(text);
  const std::u16string_view kept =
      ui::HeadThatFits(head, std::u16string_view(now).substr(static_cast<std::size_t>(end)));
  return ToQString(kept.substr(std::min(before, kept.size())));
}

void NameBoxEdit::InsertFromOutside(const QString& text) {
  if (isReadOnly()) return;
  const QString fitting = FittingInsertion(ByTheRuleFromOutside(text));
  // As Qt's own paste: nothing to put in and nothing selected changes nothing.
  if (fitting.isEmpty() && !hasSelectedText()) return;
  EndUndoStep();
  insert(fitting);
  EndUndoStep();
}

void NameBoxEdit::EndUndoStep() {
  // Qt's line edit ends a step of its undo history when the caret moves,
  // and offers no other way to end one: the caret steps aside and back,
  // with the line edit's signals held. Deleting a selection ends a step
  // by itself.
  if (hasSelectedText()) return;
  const int at = cursorPosition();
  const int aside = at > 0 ? at - 1 : at + 1;
  if (aside > text().size()) return;
  const QSignalBlocker quiet(this);
  setCursorPosition(aside);
  setCursorPosition(at);
}

void NameBoxEdit::keyPressEvent(QKeyEvent* event) {
  if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
    InsertFromOutside(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    event->accept();
    return;
  }
  if (!isReadOnly() && TypesText(*event)) {
    const QString fitting = FittingInsertion(event->text());
    if (fitting.size() != event->text().size()) {
      // What does not fit is refused here, before the line edit takes it:
      // its history stays whole.
      if (!fitting.isEmpty()) insert(fitting);
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void NameBoxEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The X selection, pasted by the middle button where the press put the
  // caret.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    InsertFromOutside(QGuiApplication::clipboard()->text(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void NameBoxEdit::dropEvent(QDropEvent* event) {
  // Text moved or copied within the box is the box's own already.
  if (isReadOnly() || event->source() == this || !event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  // The line edit puts a drop where it falls, with nothing selected.
  const int at = cursorPositionAt(event->position().toPoint());
  QMimeData fitting;
  fitting.setText(FittingInsertion(ByTheRuleFromOutside(event->mimeData()->text()), at, at));
  QDropEvent taken(event->position(), event->possibleActions(), &fitting, event->buttons(),
                   event->modifiers(), event->type());
  taken.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&taken);
  event->setDropAction(taken.dropAction());
  event->setAccepted(taken.isAccepted());
}

void NameBoxEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's Paste (the action wired to QLineEdit::paste) pastes as the
  // keys do.
  for (QAction* action : menu->actions()) {
    const bool wired_to_paste = disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
                                disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
    if (wired_to_paste)
      connect(action, &QAction::triggered, this,
              [this] { InsertFromOutside(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
  }
  menu->popup(event->globalPos());
}

void NameBoxEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  const QString shown = displayText();
  const QString name = text();
  if (shown.size() != name.size()) return;
  // Where QLineEdit lays its line out: inside its contents and text margins,
  // two pixels in, past the font's most negative left bearing, centred
  // upright. The name never scrolls: 15 characters fit the box.
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents =
      style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
  const QFontMetrics metrics = fontMetrics();
  constexpr int kLineMargin = 2;
  const int left = contents.x() + kLineMargin + std::max(0, -metrics.minLeftBearing());
  if (metrics.horizontalAdvance(shown) > contents.width() - 2 * kLineMargin) return;
  const int baseline = contents.y() + (contents.height() - metrics.height() + 1) / 2 + metrics.ascent();
  const int height = metrics.capHeight();

  // Drawn in device pixels, so that a screen of more of them gets boxes
  // parted by a gap.
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  painter.scale(1 / ratio, 1 / ratio);
  const auto device = [ratio](qreal logical) { return qRound(logical * ratio); };
  const int top = device(baseline - height);
  const int bottom = device(baseline) - 1;
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (!IsColorCode(name[i])) continue;
    const int x = device(left + metrics.horizontalAdvance(shown.left(i)));
    // A box as wide as the space, less a pixel to part it from the next
    // where the space is wide enough to keep a hole in the box still.
    const int space = device(left + metrics.horizontalAdvance(shown.left(i + 1))) - x;
    const int width = space >= 4 ? space - 1 : space;
    const bool selected = hasSelectedText() && i >= selectionStart() && i < selectionEnd();
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       selected ? QPalette::HighlightedText : QPalette::Text);
    const QRect box(QPoint(x, top), QPoint(x + width - 1, bottom));
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), ink);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), ink);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), ink);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), ink);
  }
}

void NameBoxEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (commit.isEmpty() || event->replacementLength() != 0) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  const QString fitting = FittingInsertion(commit);
  if (fitting.size() == commit.size()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent taken(event->preeditString(), event->attributes());
  taken.setCommitString(fitting, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&taken);
}

}  // namespace kestrune::qt
