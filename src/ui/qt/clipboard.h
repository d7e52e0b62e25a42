// The desktop's clipboard (not the X11 primary selection), as the name
// operations use it: the one class of the program that writes to it.
#pragma once

#include "core/name_controls.h"

namespace kestrune::qt {

// Needs a running QGuiApplication; without one, opening throws
// PlatformError.
class Clipboard final : public kestrune::Clipboard {
 public:
  std::unique_ptr<ClipboardSession> Open() override;
};

}  // namespace kestrune::qt
