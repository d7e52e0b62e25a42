// The described faces as the Linux program asks for them on a system that
// has Arial installed (here another face under Arial's name) beside its
// stand-in, and not Verdana: Arial is taken as it is, Verdana still gets
// its stand-in.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "ui/form_description.h"
#include "ui/qt/fonts.h"

namespace kestrune::qt {

class FontsWithArialTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QStringList installed = QFontDatabase::families();
    for (const char* face : {"Arial", "Liberation Sans", "DejaVu Sans"})
      QVERIFY2(installed.contains(QString(face)), qPrintable(installed.join(u", ")));
    QVERIFY(!installed.contains(QStringLiteral("Verdana")));
  }

  void installedFaceIsTakenAsItIs_data() {
    QTest::addColumn<ui::ControlId>("id");
    QTest::addColumn<QString>("shown");
    using enum ui::ControlId;
    QTest::newRow("name box, Arial bold") << NameBox << "Arial";
    QTest::newRow("Add, Arial") << AddButton << "Arial";
    QTest::newRow("frame, Verdana bold italic") << NameFrame << "DejaVu Sans";
  }

  void installedFaceIsTakenAsItIs() {
    QFETCH(ui::ControlId, id);
    QFETCH(QString, shown);
    const QFont font = FontFor(ui::Describe(id).font);
    QCOMPARE(font.family(), shown);
    QCOMPARE(QFontInfo(font).family(), shown);
  }
};

}  // namespace kestrune::qt

QTEST_MAIN(kestrune::qt::FontsWithArialTest)
#include "fonts_with_arial_test.moc"
