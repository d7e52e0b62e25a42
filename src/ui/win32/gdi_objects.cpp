/*
 * Supplies the GDI-backed maker of fonts, brushes and bitmaps, and turns a failed making into an
 * exception.
 */
#include "ui/win32/gdi_objects.h"

#include "core/platform_error.h"
#include "ui/win32/system_error.h"

namespace kestrune::win32 {
namespace {

class Gdi final : public GdiObjects {
 public:
  HFONT MakeFont(const LOGFONTW& description) const override { return CreateFontIndirectW(&description); }
  HBRUSH MakeBrush(COLORREF color) const override { return CreateSolidBrush(color); }
  HBITMAP MakeBitmap(const BITMAPINFO& info, void** bits) const override {
    // No device context is needed, as the colours are literal RGB values and not palette indexes.
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
  }
};

}  // namespace

const GdiObjects& SystemGdi() {
  // One stateless instance, made on first use, serves all callers.
  static const Gdi gdi;
  return gdi;
}

void ThrowGdiFailure(std::string step) {
  // Read first, before another call can overwrite it.
  const DWORD code = GetLastError();
  if (code != ERROR_SUCCESS) ThrowLastError(std::move(step));
  throw PlatformError(std::move(step),
                      "Windows gave no reason. It may have run out of graphics objects (GDI objects) or of "
                      "memory: closing other programs may help.",
                      0);
}

}  // namespace kestrune::win32
