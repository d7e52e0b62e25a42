// The legend as Qt shows it: enlarged by whole factors only, never smoothed.
#include "legend.h"

#include <QTest>

#include "image.h"

namespace kestrune::qt {

class LegendTest : public QObject {
  Q_OBJECT

 private slots:
  void legendScaleIsTheWholePartOfTheRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("scale");
    QTest::newRow("0.75") << 0.75 << 1;
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("1.5") << 1.5 << 1;
    QTest::newRow("1.999") << 1.999 << 1;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("2.75") << 2.75 << 2;
    QTest::newRow("3") << 3.0 << 3;
  }

  void legendScaleIsTheWholePartOfTheRatio() {
    QFETCH(qreal, ratio);
    QFETCH(int, scale);
    QCOMPARE(LegendScale(ratio), scale);
    Image two_by_one(2, 1, {0, 0, 255});
    two_by_one.Set(0, 0, {255, 0, 0});
    const QPixmap pixmap = LegendPixmap(two_by_one, ratio);
    QCOMPARE(pixmap.devicePixelRatio(), qreal(scale));
    const QImage enlarged = pixmap.toImage();
    QCOMPARE(enlarged.size(), QSize(2 * scale, scale));
    for (int y = 0; y < scale; ++y)
      for (int x = 0; x < 2 * scale; ++x)
        QCOMPARE(enlarged.pixelColor(x, y), x < scale ? QColor(Qt::red) : QColor(Qt::blue));
  }
};

}  // namespace kestrune::qt

QTEST_MAIN(kestrune::qt::LegendTest)
#include "legend_test.moc"
