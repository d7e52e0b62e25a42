// A small, strict reader of the PNG files the icon holds: 8-bit RGBA, not interlaced. Checks every
// chunk's CRC, the zlib stream's own checksum and each row's filter type.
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

// Throws std::runtime_error naming what is wrong with the file.
PngPicture ReadPng(std::span<const std::uint8_t> file);

}  // namespace kestrune::testing
