// The name box's limit for the Qt line edit: 15 units in whole characters
// whatever brings text in. QLineEdit's own maximum length cuts an insertion
// through a surrogate pair, so the limit is kept here instead, where every
// change of the text (typing, pasting, dropping, input methods, setText and
// the accessibility interface) passes.
#pragma once

#include <QValidator>

namespace kestrune::qt {

class NameBoxValidator final : public QValidator {
 public:
  using QValidator::QValidator;

  // `position` is the caret after the change, at the end of what went in:
  // that is cut to what fits in whole characters, the text after the caret
  // kept, and the caret put after what stays. Always Acceptable: the text is
  // mended rather than refused, so the characters that fit go in.
  State validate(QString& input, int& position) const override;
};

}  // namespace kestrune::qt
