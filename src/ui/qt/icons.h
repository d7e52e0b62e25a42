// The window's icon: the program's .ico, built into the program, with its
// images of every size for the desktop to pick from.
#pragma once

#include <QIcon>

namespace kestrune::qt {

QIcon WindowIcon();

}  // namespace kestrune::qt
