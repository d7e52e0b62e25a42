#include "fonts.h"

#include "html.h"
#include "ui/twips.h"

namespace kestrune::web {
namespace {

// DejaVu Sans as the page sets it where it stands in for Tahoma or Verdana.
constexpr char kStandIn[] = "Kestrune DejaVu Sans";

// Liberation Sans and Arimo have Arial's widths; no free face has Verdana's,
// DejaVu Sans (from the same design family) comes nearest. The window
// default stands for the system's font for controls, MS Shell Dlg 8 pt on
// Windows: Tahoma, else a free face of about its widths.
// DejaVu Sans comes as the page's own family (FontFaceRules).
std::string Families(std::u16string_view face) {
  if (face.empty()) return "Tahoma, \"" + std::string(kStandIn) + "\", \"DejaVu Sans\", sans-serif";
  std::string families = "\"" + Utf8(face) + "\"";
  if (face == u"Arial") families += ", \"Liberation Sans\", Arimo";
  if (face == u"Verdana") families += ", \"" + std::string(kStandIn) + "\", \"DejaVu Sans\"";
  return families + ", sans-serif";
}

// n pixels of `size` as a percentage of the em, to a thousandth.
std::string Percent(int pixels, int size) {
  const int thousandths = pixels * 100000 / size;
  const std::string tail = std::to_string(1000 + thousandths % 1000).substr(1);
  return std::to_string(thousandths / 1000) + "." + tail + "%";
}

// A face's ascent and descent as Windows sets its lines (its
// usWinAscent and usWinDescent, in 2048ths of the em).
struct LineMetrics {
  int ascent;
  int descent;
};

LineMetrics MetricsOf(std::u16string_view face) {
  if (face == u"Arial") return {1854, 434};
  if (face == u"Verdana") return {2059, 430};
  return {2049, 423};  // Tahoma, the window default's face
}

int PixelSize(const ui::FontSpec& font) {
  // The window default is 8 points, as MS Shell Dlg is.
  return ui::PointsToPixels(font.IsWindowDefault() ? 800 : font.size_centipoints, kReferenceDpi);
}

}  // namespace

std::string FontFaceRules() {
  // DejaVu Sans's ascent and descent, 1901 and 483 in 2048ths of the em.
  const int size = PixelSize(ui::FontSpec{});
  const std::string metrics = "ascent-override:" + Percent((1901 * size + 1024) / 2048, size) +
                              ";descent-override:" + Percent((483 * size + 1024) / 2048, size) +
                              ";line-gap-override:0%";
  struct Face {
    const char* full_name;
    int weight;
    bool italic;
  };
  constexpr Face kFaces[] = {{"DejaVu Sans", 400, false},
                             {"DejaVu Sans Bold", 700, false},
                             {"DejaVu Sans Oblique", 400, true},
                             {"DejaVu Sans Bold Oblique", 700, true}};
  std::string css;
  for (const Face& face : kFaces) {
    // Chromium and Firefox find a local face by its full name, WebKitGTK by
    // its family with the rule's weight and style.
    std::string source = "local(\"" + std::string(face.full_name) + "\")";
    if (std::string_view(face.full_name) != "DejaVu Sans") source += ",local(\"DejaVu Sans\")";
    css += "@font-face{font-family:\"" + std::string(kStandIn) + "\";src:" + source +
           ";font-weight:" + std::to_string(face.weight) + ";font-style:" + (face.italic ? "italic" : "normal") +
           ";" + metrics + "}";
  }
  return css;
}

std::string CssLineHeight(const ui::FontSpec& font) {
  const LineMetrics m = MetricsOf(font.face);
  const int size = PixelSize(font);
  return std::to_string((m.ascent * size + 1024) / 2048 + (m.descent * size + 1024) / 2048) + "px";
}

std::string CssFont(const ui::FontSpec& font) {
  std::string css = font.italic ? "italic " : "";
  css += std::to_string(font.weight) + " " + std::to_string(PixelSize(font)) + "px ";
  return css + Families(font.face);
}

}  // namespace kestrune::web
