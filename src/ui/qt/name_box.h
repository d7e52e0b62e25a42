// The name box's own behaviour in the Qt line edit: 15 units in whole
// characters whatever brings text in, text from outside (a paste, the X
// selection, a drop) taken by the shared rule, each such change one step
// that Ctrl+Z takes back, and a colour code shown as a mark.
#pragma once

#include <QLineEdit>
#include <QValidator>

namespace kestrune::qt {

// The limit where every change of the text passes (typing, pasting,
// dropping, input methods, setText and the accessibility interface).
// QLineEdit's own maximum length cuts an insertion through a surrogate pair,
// so the limit is kept here instead. It mends only what the line edit below
// did not already keep within the rules: Qt forgets the undo history when a
// validator changes the text.
class NameBoxValidator final : public QValidator {
 public:
  using QValidator::QValidator;

  // `position` is the caret after the change, at the end of what went in:
  // that is cut to what fits in whole characters, the text after the caret
  // kept, and the caret put after what stays. Qt may hand a position past
  // the text, or between the halves of a pair: it is taken within the text,
  // after the pair. A text holding what no name may (set whole from
  // outside, as a screen reader does) is taken by the rule for text from
  // outside first, and the caret moves back by what the rule took out
  // before it. Always Acceptable: the text is mended rather than refused,
  // so the characters that fit go in.
  State validate(QString& input, int& position) const override;
};

class NameBoxEdit final : public QLineEdit {
  Q_OBJECT

 public:
  explicit NameBoxEdit(QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  // QLineEdit shows a colour code (a control character) as a space: a mark
  // is drawn on it, as wide as that space, so that the codes can be seen
  // and counted, while the text, the caret and Backspace stay QLineEdit's.
  void paintEvent(QPaintEvent* event) override;

 private:
  // What of `text` goes in, in place of the selection or at the caret: the
  // whole-character limit cuts its end, never the text around it.
  QString FittingInsertion(const QString& text) const;
  // Puts text from outside in place of the selection or at the caret, as
  // Qt's own paste does but by the rule for text from outside and within the
  // limit: one step of the undo history.
  void InsertFromOutside(const QString& text);
  // What of `text` goes in in place of the units from `start` to `end`, both
  // taken within the text.
  QString FittingInsertion(const QString& text, int start, int end) const;
  // Qt's line edit can leave its caret or selection past the end of its
  // text (after a Redo, or a selection an input method named): before and
  // after each event the box takes, they are brought back within it, so
  // that neither a handler nor Qt's next insertion meets such a position.
  void KeepPositionsInText();
  // Ends the step of the undo history that the next change would join.
  void EndUndoStep();
};

}  // namespace kestrune::qt
