// Writes the core's legend picture as a screen of RATIO device pixels to a
// CSS pixel shows it, as a binary PPM on standard output: what the page's
// canvas must hold.
//   legend_picture RATIO
#include <cstdio>
#include <cstdlib>

#include "core/image_scaling.h"
#include "core/legend_image.h"

int main(int argc, char** argv) {
  const double ratio = argc > 1 ? std::atof(argv[1]) : 1;
  const kestrune::Image picture = kestrune::ScaleForScreen(kestrune::DrawColorLegend(), ratio);
  std::printf("P6\n%d %d\n255\n", picture.width, picture.height);
  for (const kestrune::Rgb pixel : picture.pixels) {
    std::putchar(pixel.r);
    std::putchar(pixel.g);
    std::putchar(pixel.b);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
