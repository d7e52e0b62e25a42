#include "fonts.h"

#include <QApplication>

#include "text.h"

namespace kestrune::qt {

QFont FontFor(const ui::FontSpec& wanted) {
  if (wanted.IsWindowDefault()) {
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
  }
  QFont font(ToQString(wanted.face));
  font.setPointSizeF(wanted.size_centipoints / 100.0);
  font.setWeight(static_cast<QFont::Weight>(wanted.weight));
  font.setItalic(wanted.italic);
  return font;
}

}  // namespace kestrune::qt
