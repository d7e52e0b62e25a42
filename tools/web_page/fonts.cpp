#include "fonts.h"

#include "html.h"
#include "ui/twips.h"

namespace kestrune::web {
namespace {

// Liberation Sans and Arimo have Arial's widths; no free face has Verdana's,
// DejaVu Sans (from the same design family) comes nearest. The window
// default stands for the system's font for controls, MS Shell Dlg 8 pt on
// Windows: Tahoma, else a free face of about its widths.
std::string Families(std::u16string_view face) {
  if (face.empty()) return "Tahoma, \"DejaVu Sans\", sans-serif";
  std::string families = "\"" + Utf8(face) + "\"";
  if (face == u"Arial") families += ", \"Liberation Sans\", Arimo";
  if (face == u"Verdana") families += ", \"DejaVu Sans\"";
  return families + ", sans-serif";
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
