// The fonts of the described faces, as Qt asks the desktop for them.
#pragma once

#include <QFont>

#include "ui/form_description.h"

namespace kestrune::qt {

// The font a description asks for; for one that names none, the
// application's default font, set explicitly so that it is not taken from
// the frame around the control. A described face the system lacks is
// replaced by a stand-in of the same widths, where one is installed.
QFont FontFor(const ui::FontSpec& wanted);

}  // namespace kestrune::qt
