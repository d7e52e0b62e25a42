#include "ui/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string_view>

#include "ui/qt/text.h"

namespace kestrune::qt {
namespace {

// The face taken where the described one is missing, as Linux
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

// The described face where it is installed, else its stand-in where that
// is, else the described face, for fontconfig to answer. One installed
// face, not the two as a list: asked for a face it lacks, Qt has
// fontconfig sort all the system's faces by likeness to it, and for a list
// at once again for the face it takes (each sort with its substitution
// about 0.4 ms); for an installed face only when a character is missing.
QString FaceFor(std::u16string_view described) {
  const QString face = ToQString(described);
  const auto stand_in = std::ranges::find(kStandIns, described, &StandIn::described);
  if (stand_in == kStandIns.end()) return face;
  const QStringList installed = QFontDatabase::families();
  const QString metric_compatible = ToQString(stand_in->metric_compatible);
  if (!installed.contains(face, Qt::CaseInsensitive) &&
      installed.contains(metric_compatible, Qt::CaseInsensitive))
    return metric_compatible;
  return face;
}

}  // namespace

QFont FontFor(const ui::FontSpec& wanted) {
  if (wanted.IsWindowDefault()) {
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
  }
  QFont font(FaceFor(wanted.face));
  font.setPointSizeF(wanted.size_centipoints / 100.0);
  font.setWeight(static_cast<QFont::Weight>(wanted.weight));
  font.setItalic(wanted.italic);
  return font;
}

}  // namespace kestrune::qt
