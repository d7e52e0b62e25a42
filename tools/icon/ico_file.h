// Writes Windows .ico files made of classic DIB images (no PNG), readable by old loaders too.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "image.h"
#include "palette.h"

namespace kestrune::icon {

// A 256-colour image with a palette, or a 32-bit BGRA image with alpha; both carry the AND mask.
using IconImage = std::variant<IndexedImage, RgbaImage>;

// The bytes of an .ico file holding the images in the order given.
std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images);

}  // namespace kestrune::icon
