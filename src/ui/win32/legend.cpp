#include "ui/win32/legend.h"

#include <cstring>
#include <string>

#include "core/checked_size.h"
#include "core/image_scaling.h"
#include "core/legend_image.h"
#include "core/reference_dpi.h"
#include "ui/win32/system_functions.h"
#include "ui/win32/text.h"

namespace kestrune::win32 {

UniqueBitmap MakeLegendBitmap(int dpi, const GdiObjects& gdi) {
  // The picture fills its place, which is laid out by the exact ratio.
  const Image legend = ScaleForScreen(DrawColorLegend(), static_cast<double>(dpi) / kReferenceDpi);
  // Rows of a DIB are padded to four bytes and hold blue, green, red. The
  // picture's own bytes were counted when it was made, so a row's cannot
  // wrap; the padded whole is counted again, as it is larger.
  const std::size_t stride = (static_cast<std::size_t>(legend.width) * 3 + 3) & ~std::size_t{3};
  CheckedProduct(stride, static_cast<std::size_t>(legend.height), "a picture");
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = legend.width;
  info.bmiHeader.biHeight = -legend.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  SetLastError(ERROR_SUCCESS);
  UniqueBitmap bitmap(gdi.MakeBitmap(info, &bits));
  if (!bitmap || bits == nullptr)
    ThrowGdiFailure("Could not create the colour legend picture at " + Decimal(dpi) +
                    " dots per inch");
  auto* rows = static_cast<unsigned char*>(bits);
  for (int y = 0; y < legend.height; ++y) {
    unsigned char* out = rows + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < legend.width; ++x) {
      const Rgb pixel = legend.At(x, y);
      *out++ = pixel.b;
      *out++ = pixel.g;
      *out++ = pixel.r;
    }
  }
  GdiFlush();
  return bitmap;
}

void ShowLegend(HWND picture, HBITMAP legend, const ui::PixelRect& place) {
  SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(legend));
  // Some systems size a picture control to its new picture; it keeps the
  // described size, which the picture fills (centred in it where the
  // resolution is below 96 dots per inch and the place is the smaller).
  RECT rect{};
  GetWindowRect(picture, &rect);
  if (rect.right - rect.left != place.width || rect.bottom - rect.top != place.height)
    SetWindowPos(picture, nullptr, 0, 0, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

}  // namespace kestrune::win32
