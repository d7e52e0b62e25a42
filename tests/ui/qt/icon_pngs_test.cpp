// The icon theme's PNG files written at build time: one for each size, each
// the icon's 32-bit image of that size, pixel for pixel.
#include <QImage>
#include <QImageReader>
#include <QTest>

class IconPngsTest : public QObject {
  Q_OBJECT

 private slots:
  void eachSizeIsTheIconsFullColourImage_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("icon_index");  // the .ico holds 48/32/16 in 8 bits, then 128/48/32/24/16 in 32
    QTest::newRow("16") << 16 << 7;
    QTest::newRow("24") << 24 << 6;
    QTest::newRow("32") << 32 << 5;
    QTest::newRow("48") << 48 << 4;
    QTest::newRow("128") << 128 << 3;
  }

  void eachSizeIsTheIconsFullColourImage() {
    QFETCH(int, size);
    QFETCH(int, icon_index);
    const QString png =
        QStringLiteral(KESTRUNE_ICON_THEME "/%1x%1/apps/kestrune-color-name-maker.png").arg(size);
    QImageReader png_reader(png);
    QCOMPARE(png_reader.format(), QByteArray("png"));
    const QImage written = png_reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(written.size(), QSize(size, size));

    QImageReader icon(QStringLiteral(KESTRUNE_ICON), "ico");
    QCOMPARE(icon.imageCount(), 8);
    QVERIFY(icon.jumpToImage(icon_index));
    const QImage source = icon.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(source.size(), QSize(size, size));
    QCOMPARE(written, source);
    // The 8-bit images know only opaque and clear; this one has soft edges.
    bool partly_clear = false;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) partly_clear |= qAlpha(written.pixel(x, y)) % 255 != 0;
    QVERIFY(partly_clear);
  }
};

QTEST_GUILESS_MAIN(IconPngsTest)
#include "icon_pngs_test.moc"
