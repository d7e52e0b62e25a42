#include "ui/qt/fonts.h"

#include <QApplication>
#include <QStringList>
#include <array>
#include <string_view>

#include "ui/qt/text.h"

namespace kestrune::qt {
namespace {

// The face asked for next where the described one is missing, as Linux
// systems seldom have Arial or Verdana. Fontconfig answers a missing face
// with a metric-compatible one only where its aliases and that face are
// installed, and otherwise with its default (DejaVu Sans, wider than Arial:
// the captions would be cut). Liberation Sans has Arial's widths glyph for
// glyph. No free face has Verdana's; DejaVu Sans, of the same wide, open
// design, is the nearest and on every Debian system.
struct StandIn {
  std::u16string_view described;
  std::u16string_view metric_compatible;
};
constexpr std::array kStandIns{
    StandIn{u"Arial", u"Liberation Sans"},
    StandIn{u"Verdana", u"DejaVu Sans"},
};

}  // namespace

QFont FontFor(const ui::FontSpec& wanted) {
  if (wanted.IsWindowDefault()) {
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
  }
  QStringList families{ToQString(wanted.face)};
  for (const StandIn& stand_in : kStandIns)
    if (stand_in.described == wanted.face) families << ToQString(stand_in.metric_compatible);
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(wanted.size_centipoints / 100.0);
  font.setWeight(static_cast<QFont::Weight>(wanted.weight));
  font.setItalic(wanted.italic);
  return font;
}

}  // namespace kestrune::qt
