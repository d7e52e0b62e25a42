// make_icon: draws the Kestrune Color Name Maker icon and writes it as an .ico file.
//   make_icon <output.ico>
#include <cstdio>
#include <fstream>
#include <vector>

#include "ico_file.h"
#include "palette.h"
#include "pie_icon.h"

int main(int argc, char** argv) {
  using namespace kestrune::icon;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon <output.ico>\n");
    return 2;
  }
  std::vector<IconImage> images;
  for (int size : {48, 32, 16}) images.emplace_back(ReduceToPalette(DrawPieIcon(size)));
  // The 128-pixel image alone is PNG: as a DIB it would be two thirds of the file.
  images.emplace_back(PngImage{DrawPieIcon(128)});
  for (int size : {48, 32, 24, 16}) images.emplace_back(DrawPieIcon(size));
  const std::vector<std::uint8_t> bytes = EncodeIco(images);

  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
