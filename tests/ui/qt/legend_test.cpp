// The legend as Qt shows it: as large as its place at the screen's device
// pixel ratio, never smoothed, its size in device-independent pixels kept.
#include "ui/qt/legend.h"

#include <QTest>

#include "core/image.h"

namespace kestrune::qt {

class LegendTest : public QObject {
  Q_OBJECT

 private slots:
  void legendPixmapFillsThePlaceAtTheRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size");  // of a 4 x 2 picture, in device pixels
    QTest::addColumn<qreal>("own_ratio");
    QTest::newRow("0.75") << 0.75 << QSize(4, 2) << 1.0;
    QTest::newRow("1") << 1.0 << QSize(4, 2) << 1.0;
    QTest::newRow("1.25") << 1.25 << QSize(5, 3) << 1.25;
    QTest::newRow("1.5") << 1.5 << QSize(6, 3) << 1.5;
    QTest::newRow("1.75") << 1.75 << QSize(7, 4) << 1.75;
    QTest::newRow("2") << 2.0 << QSize(8, 4) << 2.0;
    QTest::newRow("3") << 3.0 << QSize(12, 6) << 3.0;
  }

  // The left half red, the right half blue: each device pixel is one of
  // them, the left ones red, never a blend.
  void legendPixmapFillsThePlaceAtTheRatio() {
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);
    QFETCH(qreal, own_ratio);
    Image halves(4, 2, {0, 0, 255});
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) halves.Set(x, y, {255, 0, 0});
    const QPixmap pixmap = LegendPixmap(halves, ratio);
    QCOMPARE(pixmap.devicePixelRatio(), own_ratio);
    const QImage enlarged = pixmap.toImage();
    QCOMPARE(enlarged.size(), size);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        QCOMPARE(enlarged.pixelColor(x, y), 2 * x + 1 < size.width() ? QColor(Qt::red) : QColor(Qt::blue));
  }
};

}  // namespace kestrune::qt

QTEST_MAIN(kestrune::qt::LegendTest)
#include "legend_test.moc"
