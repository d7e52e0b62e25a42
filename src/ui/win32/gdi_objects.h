// The window's GDI objects: who owns them (each font, brush and bitmap the
// window makes is deleted when its owner goes) and where they come from.
// The program makes them with GDI; a test hands the window a maker that
// fails, to see a failure met the way a user would meet it when GDI runs
// out.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace kestrune::win32 {

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};

template <typename Handle>
using UniqueGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

using UniqueFont = UniqueGdiObject<HFONT>;
using UniqueBrush = UniqueGdiObject<HBRUSH>;
using UniqueBitmap = UniqueGdiObject<HBITMAP>;

// Each returns null when the object cannot be made, as GDI does.
class GdiObjects {
 public:
  virtual ~GdiObjects() = default;
  virtual HFONT MakeFont(const LOGFONTW& description) const = 0;
  virtual HBRUSH MakeBrush(COLORREF color) const = 0;
  // A device-independent section; `bits` receives its pixels.
  virtual HBITMAP MakeBitmap(const BITMAPINFO& info, void** bits) const = 0;
};

// GDI itself.
const GdiObjects& SystemGdi();

// Throws PlatformError naming `step`. GDI's functions for making objects
// mostly set no error number when they fail: the report then says in its
// own words what is the likely cause. Call it right after the failed call,
// with the last error cleared before that call.
[[noreturn]] void ThrowGdiFailure(std::string step);

}  // namespace kestrune::win32
