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

}  // namespace

std::string CssFont(const ui::FontSpec& font) {
  // The window default is 8 points, as MS Shell Dlg is.
  const int centipoints = font.IsWindowDefault() ? 800 : font.size_centipoints;
  std::string css = font.italic ? "italic " : "";
  css += std::to_string(font.weight) + " " + std::to_string(ui::PointsToPixels(centipoints, kReferenceDpi)) +
         "px ";
  return css + Families(font.face);
}

}  // namespace kestrune::web
