// The pixels of a PNG file as Pillow reads them (png_pixels.py): an
// independent reader, so that the tests do not share a mistake of the
// program's own PNG writer. It takes only 8-bit RGBA, not interlaced, and
// checks every chunk's CRC, the zlib stream's checksum and each row's filter.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kestrune::testing {

struct PngPicture {
  int width = 0;
  int height = 0;
  std::vector<std::array<std::uint8_t, 4>> pixels;  // R G B A, rows from the top down
};

// Throws std::runtime_error when Pillow refuses the file (its reason is on
// standard error) or cannot be run.
PngPicture ReadPng(std::span<const std::uint8_t> file);

}  // namespace kestrune::testing
