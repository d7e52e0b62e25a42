// Writes the core's legend picture, each pixel a FACTOR x FACTOR block, as a
// binary PPM on standard output: what the page's canvas must show.
//   legend_picture FACTOR
#include <cstdio>
#include <cstdlib>

#include "image_scaling.h"
#include "legend_image.h"

int main(int argc, char** argv) {
  const int factor = argc > 1 ? std::atoi(argv[1]) : 1;
  const kestrune::Image picture = kestrune::ScaleByWholeFactor(kestrune::DrawColorLegend(), factor);
  std::printf("P6\n%d %d\n255\n", picture.width, picture.height);
  for (const kestrune::Rgb pixel : picture.pixels) {
    std::putchar(pixel.r);
    std::putchar(pixel.g);
    std::putchar(pixel.b);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
