// make_icon: draws the Kestrune Color Name Maker icon and writes it as an .ico file, or one size
// of it as a PNG file for the Linux desktop's icon theme.
//   make_icon <output.ico>
//   make_icon --png <size> <output.png>    (the folders on the way are made)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ico_file.h"
#include "palette.h"
#include "pie_icon.h"
#include "png_file.h"

namespace {

using namespace kestrune::icon;

std::vector<std::uint8_t> IcoFile() {
  std::vector<IconImage> images;
  for (int size : {48, 32, 16}) images.emplace_back(ReduceToPalette(DrawPieIcon(size)));
  // The 128-pixel image alone is PNG: as a DIB it would be two thirds of the file.
  images.emplace_back(PngImage{DrawPieIcon(128)});
  for (int size : {48, 32, 24, 16}) images.emplace_back(DrawPieIcon(size));
  return EncodeIco(images);
}

bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (file) return true;
  std::fprintf(stderr, "make_icon: cannot write %s\n", path.c_str());
  return false;
}

int Usage() {
  std::fprintf(stderr, "usage: make_icon <output.ico>\n       make_icon --png <size> <output.png>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) return Write(argv[1], IcoFile()) ? 0 : 1;
  if (argc == 4 && std::string(argv[1]) == "--png") {
    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || size < 16 || size > 256) return Usage();
    return Write(argv[3], EncodePng(DrawPieIcon(static_cast<int>(size)))) ? 0 : 1;
  }
  return Usage();
}
