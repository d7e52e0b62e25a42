// Writes Windows .ico files. The images are classic DIBs, which every reader of icons understands,
// Windows XP's included; an image may instead be stored PNG-compressed, which Windows Vista and
// later read (XP never asks for the 128-pixel image, the one stored so).
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "core/image.h"
#include "palette.h"

namespace kestrune::icon {

// A picture stored as PNG in the icon file: 32-bit RGBA, no mask.
struct PngImage {
  RgbaImage picture;
};

// A 256-colour DIB with its palette, a 32-bit BGRA DIB with alpha (both with the AND mask), or a
// PNG.
using IconImage = std::variant<IndexedImage, RgbaImage, PngImage>;

// The bytes of an .ico file holding the images in the order given.
std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images);

}  // namespace kestrune::icon
