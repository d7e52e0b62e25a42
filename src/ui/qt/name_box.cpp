#include "ui/qt/name_box.h"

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

#include "core/name_limit.h"
#include "ui/name_entry.h"
#include "ui/qt/text.h"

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

// What of `insertion` goes into `now` in place of the units from `start` to
// `end`: the whole-character limit cuts its end, never the text around it.
// Qt can hand over positions past the text (the caret after a Redo, a range
// an input method names): each is taken within it.
QString Fitting(const QString& now, const QString& insertion, qint64 start, qint64 end) {
  const std::u16string text = ToU16String(now);
  const auto from = static_cast<std::size_t>(std::clamp<qint64>(start, 0, now.size()));
  const auto to = static_cast<std::size_t>(std::clamp<qint64>(end, static_cast<qint64>(from), now.size()));
  std::u16string head = text.substr(0, from);
  head += ToU16String(insertion);
  const std::u16string_view kept = ui::HeadThatFits(head, std::u16string_view(text).substr(to));
  return ToQString(kept.substr(std::min(from, kept.size())));
}

}  // namespace

QValidator::State NameBoxValidator::validate(QString& input, int& position) const {
  std::u16string text = ToU16String(input);
  auto caret = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(input.size())));
  // A caret between the halves of a pair stands after it: the pair went in
  // whole, and the limit takes it or leaves it whole.
  if (caret > 0 && caret < text.size() && IsHighSurrogate(text[caret - 1]) && IsLowSurrogate(text[caret]))
    ++caret;
  if (std::u16string ruled = ui::TextFromOutside(text); ruled != text) {
    // The caret moves back by what the rule took out before it.
    caret = std::min(ui::TextFromOutside(std::u16string_view(text).substr(0, caret)).size(), ruled.size());
    text = std::move(ruled);
  }
  const std::u16string_view head = std::u16string_view(text).substr(0, caret);
  const std::u16string_view tail = std::u16string_view(text).substr(caret);
  const std::u16string_view kept_head = ui::HeadThatFits(head, tail);
  std::u16string mended(kept_head);
  mended += tail;
  // A text too long even after the caret (set from outside with the caret
  // at its start) is cut at its end, as the name is everywhere else.
  const std::u16string_view whole = ClipName(mended);
  // Qt keeps the position handed back even when the text stays.
  position = static_cast<int>(std::min(kept_head.size(), whole.size()));
  if (whole != ToU16String(input)) input = ToQString(whole);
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
  return Fitting(this->text(), text, start, end);
}

bool NameBoxEdit::event(QEvent* event) {
  // Painting changes nothing, and must not.
  if (event->type() == QEvent::Paint) return QLineEdit::event(event);
  KeepPositionsInText();
  const bool handled = QLineEdit::event(event);
  KeepPositionsInText();
  return handled;
}

void NameBoxEdit::KeepPositionsInText() {
  const int size = static_cast<int>(text().size());
  const int caret = cursorPosition();
  if (!hasSelectedText()) {
    if (caret > size) setCursorPosition(size);
    return;
  }
  const int start = selectionStart();
  const int end = selectionEnd();
  if (caret <= size && end <= size) return;
  deselect();
  if (start < size)
    setSelection(start, size - start);
  else
    setCursorPosition(size);
}

void NameBoxEdit::InsertFromOutside(const QString& text) {
  if (isReadOnly()) return;
  // The menu's Paste comes with no event of the box's own.
  KeepPositionsInText();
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
  // Only the preedit changes, and the caret, which Qt keeps within the text.
  if (commit.isEmpty() && event->replacementLength() == 0) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // Qt takes the selection out first, then replaces the units counted from
  // the caret. A range past the text is cut to it: Qt would pad the text
  // with spaces up to where the commit goes.
  QString now = text();
  qint64 caret = cursorPosition();
  if (hasSelectedText()) {
    caret = selectionStart();
    now.remove(selectionStart(), selectionEnd() - selectionStart());
  }
  const qint64 named = caret + event->replacementStart();
  const qint64 start = std::clamp<qint64>(named, 0, now.size());
  const qint64 end = std::clamp<qint64>(named + std::max(0, event->replacementLength()), start, now.size());
  QInputMethodEvent taken(event->preeditString(), event->attributes());
  taken.setCommitString(Fitting(now, commit, start, end), static_cast<int>(start - caret),
                        static_cast<int>(end - start));
  QLineEdit::inputMethodEvent(&taken);
  event->setAccepted(taken.isAccepted());
}

}  // namespace kestrune::qt
