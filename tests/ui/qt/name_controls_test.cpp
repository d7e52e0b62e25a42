// The name operations' views of the Qt widgets, and the text they pass
// between the core and Qt.
#include "ui/qt/name_controls.h"

#include <QLineEdit>
#include <QTest>
#include <string>

#include "core/platform_error.h"
#include "ui/qt/text.h"

namespace kestrune::qt {

class NameControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void textCrossesBetweenCoreAndQtUnchanged() {
    const std::u16string name = u"B\u0001\u001F\U0001F600\u00F8";
    QCOMPARE(ToU16String(ToQString(name)), name);
    QCOMPARE(ToQString(name).size(), qsizetype(6));
    QLineEdit short_box;
    short_box.setMaxLength(3);
    qt::NameBox box(short_box);
    box.WriteName(u"ab\u0002");
    QCOMPARE(box.ReadName(), std::u16string(u"ab\u0002"));
    QVERIFY_THROWS_EXCEPTION(PlatformError, box.WriteName(u"abcd"));
  }
};

}  // namespace kestrune::qt

QTEST_MAIN(kestrune::qt::NameControlsTest)
#include "name_controls_test.moc"
