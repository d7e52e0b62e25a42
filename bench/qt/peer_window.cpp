// The Linux program's direct peer in the Qt start-up benchmark: the same
// window and the same 11 widgets (kinds, fonts, texts, places, colours, the
// chooser's 30 entries, the legend picture), written out by hand as plainly
// as Qt Widgets allows. What it costs to start is what those widgets cost;
// the program is measured against it. It has none of the program's own
// work: no icon, no names for screen readers, no reading or following of the
// desktop's theme or high contrast, no name box rules. Ends once painted.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "core/color_table.h"
#include "core/legend_image.h"
#include "core/name_limit.h"
#include "first_paint_probe.h"
#include "ui/readme_text.h"

namespace {

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QFont Font(const QString& face, bool bold, bool italic) {
  QFont font(face);
  font.setPointSizeF(8.25);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// The core's legend picture, one pixel for each of its pixels.
QPixmap Legend() {
  const kestrune::Image legend = kestrune::DrawColorLegend();
  QImage image(legend.width, legend.height, QImage::Format_RGB888);
  for (int y = 0; y < legend.height; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < legend.width; ++x) {
      const kestrune::Rgb pixel = legend.At(x, y);
      *line++ = pixel.r;
      *line++ = pixel.g;
      *line++ = pixel.b;
    }
  }
  return QPixmap::fromImage(image);
}

// A text field's colours: its background in every state, its text, and its
// text when disabled.
QPalette FieldColors(QColor background, QColor text, QColor disabled_text) {
  QPalette palette;
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Active, QPalette::Text, text);
  palette.setColor(QPalette::Inactive, QPalette::Text, text);
  palette.setColor(QPalette::Disabled, QPalette::Text, disabled_text);
  return palette;
}

template <typename Widget>
Widget* Place(Widget* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
  return widget;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Kestrune [~] Color Name Maker"));
  window.setFixedSize(465, 278);
  QPalette grey;
  grey.setColor(QPalette::Window, QColor(224, 224, 224));
  window.setPalette(grey);
  const QPalette dark_field = FieldColors(QColor(64, 64, 64), Qt::white, QColor(160, 160, 160));
  const QFont verdana_bold_italic = Font(QStringLiteral("Verdana"), true, true);
  const QFont arial = Font(QStringLiteral("Arial"), false, false);
  const QFont arial_bold = Font(QStringLiteral("Arial"), true, false);

  // Made bottom first: each new widget goes over its earlier siblings.
  auto* release = Place(new QLabel(QStringLiteral("Release: 11 - 06 - 2005"), &window), 200, 80, 129, 17);
  release->setFont(arial_bold);
  release->setTextFormat(Qt::PlainText);
  release->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  release->setEnabled(false);
  QPalette greyed_text;
  greyed_text.setColor(QPalette::Disabled, QPalette::WindowText, QColor(112, 112, 112));
  release->setPalette(greyed_text);

  auto* name_frame = Place(new QGroupBox(QStringLiteral("Enter Your Name"), &window), 8, 8, 321, 65);
  name_frame->setFont(verdana_bold_italic);
  name_frame->setAutoFillBackground(true);
  auto* name_box = Place(new QLineEdit(name_frame), 8, 16, 305, 19);
  name_box->setFont(arial_bold);
  name_box->setPalette(dark_field);
  name_box->setMaxLength(static_cast<int>(kestrune::kNameMaxUnits));
  auto* copy = Place(new QPushButton(QStringLiteral("Copy  Name"), name_frame), 200, 40, 113, 21);
  // The desktop's font, not the frame's.
  QFont desktop_font = QApplication::font();
  desktop_font.setResolveMask(QFont::AllPropertiesResolved);
  copy->setFont(desktop_font);
  copy->setAutoDefault(false);

  auto* chooser_frame = Place(new QGroupBox(&window), 16, 48, 185, 49);
  chooser_frame->setAutoFillBackground(true);
  auto* chooser = Place(new QComboBox(chooser_frame), 8, 16, 121, 22);
  chooser->setFont(arial_bold);
  chooser->setPalette(dark_field);
  chooser->setEditable(true);
  chooser->setInsertPolicy(QComboBox::NoInsert);
  chooser->setCompleter(nullptr);
  chooser->setMaxVisibleItems(10);
  for (const auto& entry : kestrune::ColorTable()) chooser->addItem(ToQString(entry.label));
  chooser->setCurrentIndex(0);
  auto* add = Place(new QPushButton(QStringLiteral("Add"), chooser_frame), 136, 16, 41, 21);
  add->setFont(arial);
  add->setAutoDefault(false);

  auto* legend_frame = Place(new QGroupBox(QStringLiteral("Colors"), &window), 336, 8, 121, 265);
  legend_frame->setFont(verdana_bold_italic);
  legend_frame->setAutoFillBackground(true);
  auto* legend = Place(new QLabel(legend_frame), 8, 16, 109, 243);
  legend->setAlignment(Qt::AlignCenter);
  legend->setPixmap(Legend());

  auto* readme_frame = Place(new QGroupBox(QStringLiteral("ReadMe.txt"), &window), 8, 104, 321, 169);
  readme_frame->setFont(verdana_bold_italic);
  readme_frame->setAutoFillBackground(true);
  auto* readme = Place(new QPlainTextEdit(readme_frame), 8, 16, 305, 145);
  readme->setFont(arial);
  readme->setPalette(FieldColors(Qt::white, Qt::black, QColor(128, 128, 128)));
  readme->setReadOnly(true);
  readme->setEnabled(false);
  readme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  readme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  readme->setPlainText(
      ToQString(kestrune::ui::ReadMeText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

  name_box->setFocus();
  window.show();
  kestrune::bench::FirstPaintProbe probe(window);
  return QApplication::exec();
}
