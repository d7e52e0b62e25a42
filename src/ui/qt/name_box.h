// The name box's own behaviour in the Qt line edit: whatever brings text in
// (typing, a paste, the X selection, a drop, an input method, an assistive
// tool) goes in by the one rule of every shell's name box before it lands,
// each such change one step that Ctrl+Z takes back; a drop from another
// program is a copy; a colour code is shown as a mark, and is an object
// named by its colour's label to assistive tools.
#pragma once

#include <QLineEdit>
#include <QValidator>
#include <optional>

#include "ui/name_entry.h"

namespace kestrune::qt {

class NameBoxEdit;

// Where every change of the text passes, the ones no handler of the box
// sees among them (setText, and the accessibility interface, which sets the
// whole text): the change from the text the box last held is taken as one
// insertion and given to the rule. What the box's own handlers put in
// already is what the rule gives, so the validator changes nothing then:
// Qt forgets the undo history when a validator changes the text.
class NameBoxValidator final : public QValidator {
 public:
  explicit NameBoxValidator(NameBoxEdit* box);

  // `position`, the caret Qt hands over, is put after what went in. Always
  // Acceptable: the text is mended rather than refused.
  State validate(QString& input, int& position) const override;

 private:
  NameBoxEdit* box_;
};

class NameBoxEdit final : public QLineEdit {
  Q_OBJECT

 public:
  explicit NameBoxEdit(QWidget* parent);

  // Puts in what the rule lets in of `incoming` in place of the units from
  // `anchor` to `caret`, as one step of the undo history; nothing when
  // nothing changes. Whether it changed the text.
  bool InsertByTheRule(const QString& incoming, int anchor, int caret);
  // The same in place of the selection, or at the caret.
  bool InsertByTheRule(const QString& incoming);

  // The text as the box last held it, which the validator measures a change
  // against.
  const QString& held() const { return held_; }

  // Where the unit at `offset` is shown, in the box's pixels: as wide as
  // its advance (a colour code's, the space it is shown as), the line's
  // height; null when the name does not fit the box as laid out.
  QRect UnitPlace(int offset) const;

 signals:
  // Typing, a paste (keys, menu, middle button), a drop, an input method or
  // an assistive tool offered more than went in, and the name is full
  // (ui::StoppedAtTheLimit), once what went in is in.
  void stoppedAtTheLimit();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  // QLineEdit shows a colour code (a control character) as a space: a mark
  // is drawn on it, as wide as that space, so that the codes can be seen
  // and counted, while the text, the caret and Backspace stay QLineEdit's.
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the rule does with `incoming` at the selection, or at the caret.
  std::optional<ui::NameInsertion> ByTheRule(const QString& incoming) const;
  // Signals stoppedAtTheLimit when `insertion`, what went in of `incoming`
  // (nothing: nullopt), stopped there. Called after it went in.
  void TellWhetherFull(const QString& incoming, const std::optional<ui::NameInsertion>& insertion);
  // Puts `insertion` in: its range selected, its text inserted.
  void Put(const ui::NameInsertion& insertion);
  // Puts `insertion`, what the rule let in of `incoming`, in as one step of
  // the undo history and tells whether it stopped at the limit. Whether it
  // changed the text.
  bool PutAsOneStep(const QString& incoming, const std::optional<ui::NameInsertion>& insertion);
  // Qt's line edit can leave its caret or selection past the end of its
  // text (after a Redo, or a selection an input method named), or a
  // selection from before its start (after a Redo): before and
  // after each event the box takes, they are brought back within it, so
  // that neither a handler nor Qt's next insertion meets such a position.
  void KeepPositionsInText();
  // Ends the step of the undo history that the next change would join.
  void EndUndoStep();

  // Where the line of text lies, as QLineEdit lays it out.
  struct Line {
    bool fits = false;  // the whole name, shown unit for unit, fits the box
    int left = 0;
    int top = 0;
    int baseline = 0;
  };
  Line LineLayout() const;

  friend class NameBoxValidator;
  QString held_;
};

}  // namespace kestrune::qt
