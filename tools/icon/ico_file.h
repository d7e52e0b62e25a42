// Writes Windows .ico files made of classic DIB images (no PNG), readable by old loaders too.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "bitmap.h"
#include "palette.h"

namespace kestrune::icon {

// A 256-colour image with a palette, or a 32-bit BGRA image with alpha; both carry the AND mask.
using IconImage = std::variant<IndexedBitmap, Bitmap>;

// The bytes of an .ico file holding the images in the order given.
std::vector<std::uint8_t> encode_ico(const std::vector<IconImage>& images);

}  // namespace kestrune::icon
