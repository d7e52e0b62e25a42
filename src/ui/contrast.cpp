#include "ui/contrast.h"

#include <algorithm>

namespace kestrune::ui {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// x to the power 2.4, for x in (0, 1]: x squared times the fifth root of x
// squared, by Newton's method. std::pow would bring a part of the C library
// into the Windows program file for this one use (what it costs:
// docs/windows-program-file.md).
double ToThePower2Point4(double x) {
  const double square = x * x;
  double root = 1.0;  // from above, each step comes closer
  for (int step = 0; step < 64; ++step) {
    const double fourth = root * root * root * root;
    const double next = (4.0 * root + square / fourth) / 5.0;
    if (next >= root) break;
    root = next;
  }
  return square * root;
}

// One sRGB channel as linear light.
double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : ToThePower2Point4((c + 0.055) / 1.055);
}

std::uint8_t Halfway(std::uint8_t from, std::uint8_t to) {
  return static_cast<std::uint8_t>((from + to + 1) / 2);
}

}  // namespace

double RelativeLuminance(Rgb color) {
  return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb LegibleTextOn(Rgb background, Rgb wanted) {
  if (ContrastRatio(wanted, background) >= kLegibleContrast) return wanted;
  return ContrastRatio(kBlack, background) > ContrastRatio(kWhite, background) ? kBlack : kWhite;
}

Rgb GreyedTextOn(Rgb background, Rgb text) {
  return {Halfway(text.r, background.r), Halfway(text.g, background.g), Halfway(text.b, background.b)};
}

}  // namespace kestrune::ui
