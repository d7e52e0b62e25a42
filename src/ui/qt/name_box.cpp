#include "ui/qt/name_box.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <vector>

#include "ui/qt/text.h"
#include "ui/spoken_text.h"

namespace kestrune::qt {
namespace {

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

// The rule given the change from `before` to `after` as one insertion:
// the units between the start and the end the two have in common, replaced.
std::optional<ui::NameInsertion> ChangeByTheRule(const QString& before, const QString& after) {
  const std::u16string was = ToU16String(before);
  const std::u16string now = ToU16String(after);
  std::size_t start = 0;
  while (start < was.size() && start < now.size() && was[start] == now[start]) ++start;
  std::size_t end = 0;
  while (end < was.size() - start && end < now.size() - start &&
         was[was.size() - 1 - end] == now[now.size() - 1 - end])
    ++end;
  // Never between the halves of a pair: a pair whose low half changed
  // changed whole, in either text.
  if (ui::InsidePair(was, start) || ui::InsidePair(now, start)) --start;
  if (end > 0 && (ui::InsidePair(was, was.size() - end) || ui::InsidePair(now, now.size() - end))) --end;
  return ui::InsertIntoName(was, start, was.size() - end,
                            std::u16string_view(now).substr(start, now.size() - end - start));
}

// Assistive tools read a colour code as an object in the text: its unit is
// the object replacement character there, and the object, a child of the
// box, is the picture of the code (the mark the box draws) named by its
// colour's label. One unit stays one unit, so every offset is the box's
// own; Orca's reading of the line says the text and the labels in their
// order ("Bob 02. Bright Red").
constexpr QChar kObjectInText(0xFFFC);

bool IsSpokenCode(QChar unit) {
  return !ui::SpokenCode(unit.unicode()).empty();
}

// Where the `index`-th colour code of `name` stands, or -1.
qsizetype OffsetOfCode(const QString& name, int index) {
  for (qsizetype at = 0; at < name.size(); ++at)
    if (IsSpokenCode(name[at]) && index-- == 0) return at;
  return -1;
}

int CodeCount(const QString& name) {
  return static_cast<int>(std::count_if(name.begin(), name.end(), IsSpokenCode));
}

// One colour code of the name box as assistive tools meet it: the
// `index`-th of the name, whichever code stands there now.
class CodeAccessible final : public QAccessibleInterface {
 public:
  CodeAccessible(NameBoxEdit* box, int index) : box_(box), index_(index) {}

  bool isValid() const override { return Offset() >= 0; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QAccessibleInterface* box = Box();
    return box != nullptr ? box->window() : nullptr;
  }
  QAccessibleInterface* parent() const override { return Box(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text type) const override {
    const qsizetype at = Offset();
    if (type != QAccessible::Name || at < 0) return {};
    return ToQString(ui::SpokenCode(box_->text()[at].unicode()));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QAccessibleInterface* box = Box();
    const qsizetype at = Offset();
    if (box == nullptr || at < 0 || box->textInterface() == nullptr) return {};
    return box->textInterface()->characterRect(static_cast<int>(at));
  }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = box_ == nullptr || !box_->isVisible();
    return state;
  }

 private:
  QAccessibleInterface* Box() const {
    return box_ != nullptr ? QAccessible::queryAccessibleInterface(box_.data()) : nullptr;
  }
  qsizetype Offset() const { return box_ != nullptr ? OffsetOfCode(box_->text(), index_) : -1; }

  QPointer<NameBoxEdit> box_;
  int index_;
};

// What assistive tools meet of the name box: the line edit's text, caret
// and selection as Qt's own line edit gives them, each colour code an
// object in the text (above), but edits (AT-SPI's
// insertText, deleteText and setTextContents, a new value) that go in by
// the rule, each one step of the undo history; Qt's own would set the whole
// text, which empties the history and leaves the rule to guess where the
// text went in.
class NameBoxAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
 public:
  explicit NameBoxAccessible(NameBoxEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  // The colour codes, in the name's order. Each is made once, when first
  // asked for, and kept by Qt's register of accessible objects, which ends
  // them with the program: at most one for each unit of the name.
  int childCount() const override { return CodeCount(box()->text()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (codes_.size() <= static_cast<std::size_t>(index))
      codes_.push_back(QAccessible::registerAccessibleInterface(
          new CodeAccessible(box(), static_cast<int>(codes_.size()))));
    return QAccessible::accessibleInterface(codes_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* code) const override {
    const int count = childCount();
    for (int index = 0; index < count && static_cast<std::size_t>(index) < codes_.size(); ++index)
      if (QAccessible::accessibleInterface(codes_[static_cast<std::size_t>(index)]) == code) return index;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int count = childCount();
    for (int index = 0; index < count; ++index)
      if (QAccessibleInterface* code = child(index); code->rect().contains(x, y)) return code;
    return nullptr;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
  }
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return box()->text();
    return QAccessibleWidget::text(type);
  }
  void setText(QAccessible::Text type, const QString& text) override {
    if (type != QAccessible::Value) {
      QAccessibleWidget::setText(type, text);
      return;
    }
    replaceText(0, characterCount(), text);
  }

  // The text interface.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !box()->hasSelectedText()) return;
    *start = box()->selectionStart();
    *end = box()->selectionEnd();
  }
  int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) box()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) box()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return box()->cursorPosition(); }
  void setCursorPosition(int position) override { box()->setCursorPosition(position); }
  QString text(int start, int end) const override {
    QString text = box()->text().mid(start, end - start);
    std::replace_if(text.begin(), text.end(), IsSpokenCode, kObjectInText);
    return text;
  }
  int characterCount() const override { return static_cast<int>(box()->text().size()); }
  QRect characterRect(int offset) const override {
    const QRect place = box()->UnitPlace(offset);
    return place.isNull() ? place : QRect(box()->mapToGlobal(place.topLeft()), place.size());
  }

  int offsetAtPoint(const QPoint& point) const override {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    box()->setCursorPosition(end);
    box()->setCursorPosition(start);
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  // The editable text interface: every edit by the rule.
  void deleteText(int start, int end) override { box()->InsertByTheRule(QString(), start, end); }
  void insertText(int offset, const QString& text) override { box()->InsertByTheRule(text, offset, offset); }
  void replaceText(int start, int end, const QString& text) override {
    box()->InsertByTheRule(text, start, end);
  }

 private:
  NameBoxEdit* box() const { return static_cast<NameBoxEdit*>(widget()); }

  mutable std::vector<QAccessible::Id> codes_;
};

QAccessibleInterface* NameBoxAccessibleFactory(const QString&, QObject* object) {
  auto* box = qobject_cast<NameBoxEdit*>(object);
  return box != nullptr ? new NameBoxAccessible(box) : nullptr;
}

}  // namespace

NameBoxValidator::NameBoxValidator(NameBoxEdit* box) : QValidator(box), box_(box) {}

QValidator::State NameBoxValidator::validate(QString& input, int& position) const {
  const QString& before = box_->held();
  if (input == before) return Acceptable;
  const auto insertion = ChangeByTheRule(before, input);
  const QString after = insertion ? ToQString(insertion->name) : before;
  // Qt keeps the position handed back, and a selection an input method
  // named along with it: both stay as they are when the text does.
  if (after == input) return Acceptable;
  position = insertion ? static_cast<int>(insertion->caret) : static_cast<int>(after.size());
  input = after;
  // Qt validates the mended text again before the box holds it.
  box_->held_ = after;
  return Acceptable;
}

NameBoxEdit::NameBoxEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = text; });
  setValidator(new NameBoxValidator(this));
  // Qt keeps each factory once.
  QAccessible::installFactory(&NameBoxAccessibleFactory);
}

std::optional<ui::NameInsertion> NameBoxEdit::ByTheRule(const QString& incoming) const {
  const int caret = cursorPosition();
  int anchor = caret;
  if (hasSelectedText()) anchor = caret == selectionStart() ? selectionEnd() : selectionStart();
  return ui::InsertIntoName(ToU16String(text()), static_cast<std::size_t>(std::max(anchor, 0)),
                            static_cast<std::size_t>(std::max(caret, 0)), ToU16String(incoming));
}

void NameBoxEdit::Put(const ui::NameInsertion& insertion) {
  const int start = static_cast<int>(insertion.start);
  const int end = static_cast<int>(insertion.end);
  const bool selected = hasSelectedText() ? selectionStart() == start && selectionEnd() == end
                                          : start == end && cursorPosition() == start;
  if (!selected) {
    if (start == end)
      setCursorPosition(start);
    else
      setSelection(start, end - start);
  }
  insert(ToQString(insertion.text));
}

void NameBoxEdit::TellWhetherFull(const QString& incoming,
                                  const std::optional<ui::NameInsertion>& insertion) {
  const std::size_t went_in = insertion ? insertion->text.size() : 0;
  const auto name_units = static_cast<std::size_t>(text().size());
  if (ui::StoppedAtTheLimit(static_cast<std::size_t>(incoming.size()), went_in, name_units))
    emit stoppedAtTheLimit();
}

bool NameBoxEdit::InsertByTheRule(const QString& incoming) {
  if (isReadOnly()) return false;
  KeepPositionsInText();
  return PutAsOneStep(incoming, ByTheRule(incoming));
}

bool NameBoxEdit::InsertByTheRule(const QString& incoming, int anchor, int caret) {
  if (isReadOnly()) return false;
  return PutAsOneStep(
      incoming, ui::InsertIntoName(ToU16String(text()), static_cast<std::size_t>(std::max(anchor, 0)),
                                   static_cast<std::size_t>(std::max(caret, 0)), ToU16String(incoming)));
}

bool NameBoxEdit::PutAsOneStep(const QString& incoming, const std::optional<ui::NameInsertion>& insertion) {
  if (insertion) {
    EndUndoStep();
    Put(*insertion);
    EndUndoStep();
  }
  TellWhetherFull(incoming, insertion);
  return insertion.has_value();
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
  if (start >= 0 && caret <= size && end <= size) return;
  deselect();
  // Qt redoes a selection deleted from where it starts with a selection
  // from -1, which a Delete would take as the name's last character: there
  // is no selection after a Redo, the caret stays.
  if (start < 0)
    setCursorPosition(std::min(caret, size));
  else if (start < size)
    setSelection(start, size - start);
  else
    setCursorPosition(size);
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
    InsertByTheRule(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    event->accept();
    return;
  }
  if (!isReadOnly() && TypesText(*event)) {
    // Typed text goes in as the line edit's own typing does (consecutive
    // characters one step of the history), but by the rule.
    const auto insertion = ByTheRule(event->text());
    if (insertion) Put(*insertion);
    TellWhetherFull(event->text(), insertion);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void NameBoxEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The X selection, pasted by the middle button where the press put the
  // caret.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    InsertByTheRule(QGuiApplication::clipboard()->text(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// Text dragged from another program is copied, never moved: the box keeps
// only part of it, and the other program must keep all of it.
void NameBoxEdit::dragEnterEvent(QDragEnterEvent* event) {
  QLineEdit::dragEnterEvent(event);
  if (event->source() != this && event->isAccepted() && (event->possibleActions() & Qt::CopyAction))
    event->setDropAction(Qt::CopyAction);
}

void NameBoxEdit::dragMoveEvent(QDragMoveEvent* event) {
  QLineEdit::dragMoveEvent(event);
  if (event->source() != this && event->isAccepted() && (event->possibleActions() & Qt::CopyAction))
    event->setDropAction(Qt::CopyAction);
}

void NameBoxEdit::dropEvent(QDropEvent* event) {
  // Text moved or copied within the box is the box's own already.
  if (isReadOnly() || event->source() == this || !event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  // A drop goes where it falls, with nothing selected.
  const int at = cursorPositionAt(event->position().toPoint());
  const bool taken = InsertByTheRule(event->mimeData()->text(), at, at);
  if (!taken || !(event->possibleActions() & Qt::CopyAction)) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  setFocus(Qt::MouseFocusReason);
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
              [this] { InsertByTheRule(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
  }
  menu->popup(event->globalPos());
}

NameBoxEdit::Line NameBoxEdit::LineLayout() const {
  // Where QLineEdit lays its line out: inside its contents and text margins,
  // two pixels in, past the font's most negative left bearing, centred
  // upright. The name never scrolls: 15 characters fit the box.
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents =
      style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
  const QFontMetrics metrics = fontMetrics();
  constexpr int kLineMargin = 2;
  const QString shown = displayText();
  Line line;
  line.fits =
      shown.size() == text().size() && metrics.horizontalAdvance(shown) <= contents.width() - 2 * kLineMargin;
  line.left = contents.x() + kLineMargin + std::max(0, -metrics.minLeftBearing());
  line.top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
  line.baseline = line.top + metrics.ascent();
  return line;
}

QRect NameBoxEdit::UnitPlace(int offset) const {
  const QString shown = displayText();
  const Line line = LineLayout();
  if (!line.fits || offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics = fontMetrics();
  const int x = line.left + metrics.horizontalAdvance(shown.left(offset));
  return QRect(x, line.top, line.left + metrics.horizontalAdvance(shown.left(offset + 1)) - x,
               metrics.height());
}

void NameBoxEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  const QString shown = displayText();
  const QString name = text();
  const Line line = LineLayout();
  if (!line.fits) return;
  const QFontMetrics metrics = fontMetrics();
  const int left = line.left;
  const int baseline = line.baseline;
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
  if (!isReadOnly()) {
    if (hasSelectedText()) {
      // What is committed replaces the selection, as what is typed does.
      if (!commit.isEmpty()) InsertByTheRule(commit);
    } else {
      // The commit replaces the units it names around the caret, taken
      // within the text: Qt would pad the text with spaces up to a place
      // past it.
      const qint64 caret = cursorPosition();
      const qint64 size = text().size();
      const qint64 named = caret + event->replacementStart();
      const qint64 start = std::clamp<qint64>(named, 0, size);
      const qint64 end = std::clamp<qint64>(named + std::max(0, event->replacementLength()), start, size);
      InsertByTheRule(commit, static_cast<int>(start), static_cast<int>(end));
    }
  }
  // The preedit and what the input method says of the caret and the
  // selection stay Qt's.
  QInputMethodEvent rest(event->preeditString(), event->attributes());
  QLineEdit::inputMethodEvent(&rest);
  event->setAccepted(rest.isAccepted());
}

}  // namespace kestrune::qt
