// The described faces as the Linux program asks for them, on a system whose
// fontconfig answers Arial with DejaVu Sans (as a plain Debian's does) and
// has never heard of Verdana: each gets the face of the same widths.
#include "ui/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "ui/form_description.h"
#include "ui/qt/text.h"

namespace kestrune::qt {

class FontsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The fonts a test machine installs (fonts-liberation, fonts-dejavu-core).
    for (const char* face : {"Liberation Sans", "DejaVu Sans"})
      QVERIFY2(QFontDatabase::hasFamily(QString(face)), face);
    // The system stands in for a plain one: fontconfig alone gives the wider face.
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("DejaVu Sans"));
  }

  void describedFacesGetTheirStandIns_data() {
    QTest::addColumn<ui::ControlId>("id");
    QTest::addColumn<QString>("described");
    QTest::addColumn<QString>("shown");
    using enum ui::ControlId;
    QTest::newRow("name box, Arial bold") << NameBox << "Arial"
                                          << "Liberation Sans";
    QTest::newRow("release label, Arial bold") << ReleaseLabel << "Arial"
                                               << "Liberation Sans";
    QTest::newRow("Add, Arial") << AddButton << "Arial"
                                << "Liberation Sans";
    QTest::newRow("frame, Verdana bold italic") << NameFrame << "Verdana"
                                                << "DejaVu Sans";
  }

  void describedFacesGetTheirStandIns() {
    QFETCH(ui::ControlId, id);
    QFETCH(QString, described);
    QFETCH(QString, shown);
    const ui::FontSpec& face = ui::Describe(id).font;
    QCOMPARE(ToQString(face.face), described);
    const QFont font = FontFor(face);
    // Asked for by the stand-in's own name.
    QCOMPARE(font.family(), shown);
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), shown);
    QCOMPARE(resolved.bold(), face.weight >= 700);
    QCOMPARE(resolved.italic(), face.italic);
    QCOMPARE(resolved.pointSizeF(), 8.25);
  }

  // Arial's widths, not DejaVu Sans's: at 8.25 points, bold, the chooser's
  // first label is 84 pixels in Liberation Sans and 102 in DejaVu Sans,
  // which the field cuts.
  void theStandInHasArialsWidths() {
    const QFontMetrics metrics(FontFor(ui::Describe(ui::ControlId::ColorChooser).font));
    const int width = metrics.horizontalAdvance(QStringLiteral("01. Bright White"));
    QFont dejavu(QStringLiteral("DejaVu Sans"));
    dejavu.setPointSizeF(8.25);
    dejavu.setBold(true);
    QVERIFY2(width < QFontMetrics(dejavu).horizontalAdvance(QStringLiteral("01. Bright White")),
             qPrintable(QString::number(width)));
  }
};

}  // namespace kestrune::qt

QTEST_MAIN(kestrune::qt::FontsTest)
#include "fonts_test.moc"
