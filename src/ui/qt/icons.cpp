/*
 * Loads the window icon from the .ico in Qt's resources.
 */
#include "ui/qt/icons.h"

namespace kestrune::qt {

QIcon WindowIcon() {
  return QIcon(QStringLiteral(":/icons/kestrune.ico"));
}

}  // namespace kestrune::qt
