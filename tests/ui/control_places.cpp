// Prints where each control of the window stands, from the window's
// description, for the tests that click the real programs from outside:
// one line a control, its name, then its left, top, width and height in
// the client area's pixels at 96 dots per inch (or at the resolution
// given), frames' offsets added, each edge rounded as the shells round it.
//
//   control_places [DPI]  ->  Text1 16 24 305 19 ...
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/reference_dpi.h"
#include "ui/form_description.h"

namespace {

kestrune::ui::PixelRect OnTheClientArea(const kestrune::ui::ControlDescription& c, int dpi) {
  kestrune::ui::PixelRect place = kestrune::ui::ToPixels(c.twips, dpi);
  if (c.parent) {
    const kestrune::ui::PixelRect parent = OnTheClientArea(kestrune::ui::Describe(*c.parent), dpi);
    place.left += parent.left;
    place.top += parent.top;
  }
  return place;
}

}  // namespace

int main(int argc, char** argv) {
  const int dpi = argc > 1 ? std::atoi(argv[1]) : kestrune::kReferenceDpi;
  if (!kestrune::ui::IsSettableDpi(dpi)) {
    std::fprintf(stderr, "control_places: no resolution %s\n", argv[1]);
    return 2;
  }
  for (const auto& c : kestrune::ui::MainForm().controls) {
    const kestrune::ui::PixelRect place = OnTheClientArea(c, dpi);
    std::printf("%s %d %d %d %d\n", std::string(c.name).c_str(), place.left, place.top, place.width, place.height);
  }
  return 0;
}
