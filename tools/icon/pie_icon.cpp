#include "pie_icon.h"

#include <algorithm>
#include <cmath>

namespace kestrune::icon {
namespace {

struct Color {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

Color Mix(Color from, Color to, double t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t};
}

Color Scaled(Color c, double f) {
  return {c.r * f, c.g * f, c.b * f};
}

constexpr Color kWhite{1.0, 1.0, 1.0};

enum class Wedge { kGreen, kRed, kBlue };

Color BaseColor(Wedge w) {
  switch (w) {
    case Wedge::kGreen: return {0.27, 0.70, 0.20};
    case Wedge::kRed: return {0.95, 0.33, 0.10};
    case Wedge::kBlue: return {0.16, 0.43, 0.90};
  }
  return {};
}

// Where the pie sits on the canvas, in pixels, and how wide its drawn lines are. The pie lies in a
// plane tilted away from the viewer: its top face is the ellipse with centre (cx, cy) and radii
// (a, b), and its side wall shows a height h below the front half of that ellipse.
struct Layout {
  double cx = 0.0;
  double cy = 0.0;
  double a = 0.0;
  double b = 0.0;
  double h = 0.0;
  double outline = 0.0;        // dark band along the silhouette
  double outline_shade = 0.0;  // how much of the colour the dark band keeps
  double seam = 0.0;           // light lines between the wedges
  double rim = 0.0;            // light band along the edge of the top face
  bool back_rim = true;        // the light band also along the back half, inside the dark one
  double gloss = 0.0;          // strength of the soft white highlight on the top face
  double sheen = 0.0;          // strength of the upright highlight on the left of the wall
};

Layout LayoutFor(int size) {
  const double s = static_cast<double>(size);
  Layout l;
  if (size <= 16) {
    // The full width, flatter and with a taller wall than the larger sizes, so the side still shows
    // as a band; no seams and no sheen: at this size the colours alone tell the wedges apart.
    l.a = 8.0;
    l.b = 4.5;
    l.h = 4.0;
    l.outline = 1.0;
    l.outline_shade = 0.72;
    l.seam = 0.0;
    l.rim = 1.0;
    l.back_rim = false;
    l.gloss = 0.40;
    l.sheen = 0.0;
  } else {
    // Whole pixels, so the sides of the wall and the top and bottom of the pie fall on pixel edges.
    l.a = std::round(0.46 * s);
    l.b = std::round(0.29 * s);
    l.h = std::round(0.16 * s);
    l.outline = std::max(1.0, s / 48.0);
    l.outline_shade = size <= 24 ? 0.66 : 0.58;
    l.seam = std::max(0.7, s / 64.0);
    l.rim = std::max(0.6, s / 64.0);
    l.back_rim = size >= 48;
    l.gloss = 0.85;
    l.sheen = 0.35;
  }
  l.cx = 0.5 * s;
  l.cy = std::floor(0.5 * (s - (2.0 * l.b + l.h))) + l.b;
  return l;
}

// The wedge containing direction (du, dv) of the pie's own plane, where +u points right and +v
// to the front: red-orange spans 60 degrees either side of the right, blue 30 degrees either side
// of the front, and green the half of the pie that is left over, at the back and the left.
Wedge WedgeAt(double du, double dv) {
  const double len = std::sqrt(du * du + dv * dv);
  if (du >= 0.5 * len) return Wedge::kRed;
  if (dv >= 0.5 * std::sqrt(3.0) * len) return Wedge::kBlue;
  return Wedge::kGreen;
}

// Signed distance in pixels from the ellipse with centre (cx, cy) and radii (a, b), negative
// inside; a first-order estimate, accurate near the outline, which is all it is used for.
double EllipseDistance(double x, double y, double cx, double cy, double a, double b) {
  const double u = (x - cx) / a;
  const double v = (y - cy) / b;
  const double gx = 2.0 * u / a;
  const double gy = 2.0 * v / b;
  const double grad = std::sqrt(gx * gx + gy * gy);
  const double g = u * u + v * v - 1.0;
  if (grad < 1e-9) return -std::min(a, b);
  return g / grad;
}

double BoxDistance(double x, double y, double cx, double cy, double half_w, double half_h) {
  const double qx = std::abs(x - cx) - half_w;
  const double qy = std::abs(y - cy) - half_h;
  const double ox = std::max(qx, 0.0);
  const double oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0);
}

// Distance in pixels from the outline of the whole pie (top face, wall and bottom), negative inside.
double SilhouetteDistance(const Layout& l, double x, double y) {
  const double top = EllipseDistance(x, y, l.cx, l.cy, l.a, l.b);
  const double bottom = EllipseDistance(x, y, l.cx, l.cy + l.h, l.a, l.b);
  const double wall = BoxDistance(x, y, l.cx, l.cy + 0.5 * l.h, l.a, 0.5 * l.h);
  return std::min({top, bottom, wall});
}

// Distance in pixels from the segment that runs from the centre of the top face to its edge in
// direction (du, dv) of the pie's plane.
double SeamDistance(const Layout& l, double x, double y, double du, double dv) {
  const double px = x - l.cx;
  const double py = y - l.cy;
  const double ex = du * l.a;
  const double ey = dv * l.b;
  const double t = std::clamp((px * ex + py * ey) / (ex * ex + ey * ey), 0.0, 1.0);
  const double dx = px - t * ex;
  const double dy = py - t * ey;
  return std::sqrt(dx * dx + dy * dy);
}

Color TopColor(const Layout& l, double x, double y, double u, double v) {
  Color c = BaseColor(WedgeAt(u, v));
  // Light from the upper left.
  c = Scaled(c, 1.04 - 0.06 * u - 0.10 * v);
  const double half_sqrt3 = 0.5 * std::sqrt(3.0);
  const double seam =
      std::min({SeamDistance(l, x, y, 0.5, -half_sqrt3), SeamDistance(l, x, y, 0.5, half_sqrt3),
                SeamDistance(l, x, y, -0.5, half_sqrt3)});
  if (seam < 0.5 * l.seam) c = Mix(c, kWhite, 0.75);
  if ((l.back_rim || v > 0.0) && -EllipseDistance(x, y, l.cx, l.cy, l.a, l.b) < l.rim) {
    c = Mix(c, kWhite, 0.45);
  }
  // The gloss: a soft white ellipse over the back of the top face, strongest at its middle.
  const double gu = (u + 0.18) / 0.78;
  const double gv = (v + 0.42) / 0.52;
  const double q = gu * gu + gv * gv;
  if (q < 1.0) c = Mix(c, kWhite, l.gloss * (1.0 - q) * (1.0 - q));
  return c;
}

// t runs from 0 at the front edge of the top face to 1 at the bottom of the wall.
Color WallColor(const Layout& l, double x, double u, double t) {
  Color c = BaseColor(WedgeAt(u, std::sqrt(std::max(0.0, 1.0 - u * u))));
  // A cylinder lit from the left, darker towards its foot; always darker than the top.
  const double side = (u + 0.35) / 1.35;
  const double shade = std::max(0.0, 1.0 - side * side);
  c = Scaled(c, (0.56 + 0.22 * shade) * (1.0 - 0.2 * t));
  const double stripe = (u + 0.72) / 0.14;
  if (stripe * stripe < 1.0) c = Mix(c, kWhite, l.sheen * (1.0 - stripe * stripe) * (1.0 - stripe * stripe));
  const double left = std::abs(x - (l.cx - 0.5 * l.a));
  const double right = std::abs(x - (l.cx + 0.5 * l.a));
  if (std::min(left, right) < 0.5 * l.seam) c = Mix(c, kWhite, 0.45);
  return c;
}

struct Sample {
  bool inside = false;
  Color color;
};

Sample SampleAt(const Layout& l, double x, double y) {
  const double u = (x - l.cx) / l.a;
  const double v = (y - l.cy) / l.b;
  Sample s;
  if (u * u + v * v <= 1.0) {
    s.inside = true;
    s.color = TopColor(l, x, y, u, v);
  } else if (std::abs(u) <= 1.0 && y >= l.cy) {
    const double edge = l.cy + l.b * std::sqrt(1.0 - u * u);
    if (y > edge + l.h) return s;
    s.inside = true;
    s.color = WallColor(l, x, u, (y - edge) / l.h);
  } else {
    return s;
  }
  if (-SilhouetteDistance(l, x, y) < l.outline) s.color = Scaled(s.color, l.outline_shade);
  return s;
}

std::uint8_t ToByte(double value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

}  // namespace

RgbaImage DrawPieIcon(int size) {
  constexpr int kGrid = 16;  // supersampling: kGrid x kGrid samples per pixel
  const Layout l = LayoutFor(size);
  RgbaImage out(size, size, {});
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      Color sum;
      int covered = 0;
      for (int sy = 0; sy < kGrid; ++sy) {
        for (int sx = 0; sx < kGrid; ++sx) {
          const double x = px + (sx + 0.5) / kGrid;
          const double y = py + (sy + 0.5) / kGrid;
          const Sample s = SampleAt(l, x, y);
          if (!s.inside) continue;
          ++covered;
          sum = {sum.r + std::clamp(s.color.r, 0.0, 1.0), sum.g + std::clamp(s.color.g, 0.0, 1.0),
                 sum.b + std::clamp(s.color.b, 0.0, 1.0)};
        }
      }
      if (covered == 0) continue;
      const Color avg = Scaled(sum, 1.0 / covered);
      out.Set(px, py,
              {ToByte(avg.r), ToByte(avg.g), ToByte(avg.b),
               ToByte(static_cast<double>(covered) / (kGrid * kGrid))});
    }
  }
  return out;
}

}  // namespace kestrune::icon
