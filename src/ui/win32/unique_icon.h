// Ownership of an icon loaded for the window: destroyed when its owner goes.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace kestrune::win32 {

struct IconDestroyer {
  void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};

using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

}  // namespace kestrune::win32
