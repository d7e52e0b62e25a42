// How the Linux program tells a high-contrast desktop: the theme names, the
// theme read from the X settings data, and the desktop portal's value.
#include "ui/qt/desktop_theme.h"

#include <QDBusVariant>
#include <QTest>
#include <string>

#include "ui/qt/portal_contrast.h"
#include "xsettings_data.h"

namespace kestrune::qt {

using test::Bytes;
using test::XSettingsData;

// Each test slot is paired by name with a _data slot: Qt Test runs the _data slot first to fill a
// table, then the test once for every row, where QFETCH picks the columns up by name and type. A
// column renamed or retyped in one must be changed in the other. The slots share no state and hand
// over plain values, so they need neither a display nor a D-Bus connection.
class DesktopThemeTest : public QObject {
  Q_OBJECT

 private slots:
  void highContrastThemesByName_data() {
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("high_contrast");
    QTest::newRow("GNOME") << "HighContrast" << true;
    QTest::newRow("GNOME, inverse") << "HighContrastInverse" << true;
    QTest::newRow("in GTK_THEME, with a variant") << "HighContrast:dark" << true;
    QTest::newRow("lower case") << "highcontrast" << true;
    QTest::newRow("MATE") << "ContrastHighInverse" << true;
    QTest::newRow("Adwaita") << "Adwaita" << false;
    QTest::newRow("Adwaita, dark") << "Adwaita-dark" << false;
    QTest::newRow("none") << "" << false;
  }

  void highContrastThemesByName() {
    QFETCH(QString, theme);
    QFETCH(bool, high_contrast);
    QCOMPARE(IsHighContrastThemeName(theme.toStdString()), high_contrast);
  }

  // A null QString stands for no theme found, which differs from a theme found with an empty name.
  void themeNameFromXSettingsData_data() {
    QTest::addColumn<Bytes>("data");
    QTest::addColumn<QString>("theme");  // null: none found
    // As a settings manager on a little-endian machine writes it.
    const Bytes written{0x00, 0,   0,    0,   0x02, 0,    0,    0,    0x02, 0,   0,    0,  //
                        0x00, 0,   0x08, 0,   'X',  'f',  't',  '/',  'D',  'P', 'I',  0,  //
                        0,    0,   0,    0,   0x00, 0x80, 0x01, 0x00,                      //
                        0x01, 0,   0x0d, 0,   'N',  'e',  't',  '/',  'T',  'h', 'e',  'm', 'e', 'N',
                        'a',  'm', 'e',  0,   0,    0,    0,    0,    0,    0,   0x0c, 0,   0,   0,
                        'H',  'i', 'g',  'h', 'C',  'o',  'n',  't',  'r',  'a', 's',  't'};
    QTest::newRow("written") << written << "HighContrast";
    // The last value still claims 12 bytes but only 11 are left, so a reader must check the length
    // against the end of the data.
    QTest::newRow("cut short") << Bytes(written.begin(), written.end() - 1) << QString();
    QTest::newRow("no settings") << XSettingsData(false).bytes() << QString();
    QTest::newRow("too short for a header") << Bytes{0, 0, 0, 0, 0, 0, 0, 0} << QString();
    for (bool msb_first : {false, true}) {
      const char* order = msb_first ? "most significant byte first" : "least significant byte first";
      QTest::addRow("after other kinds, %s", order) << XSettingsData(msb_first)
                                                           .Integer("Xft/DPI", 98304)
                                                           .Color("Gtk/Color")
                                                           .String("Net/ThemeName", "Adwaita")
                                                           .bytes()
                                                    << "Adwaita";
      // The name sought is a prefix of this one, so comparing only its first 13 bytes would
      // wrongly match.
      QTest::addRow("a longer name, %s", order)
          << XSettingsData(msb_first).String("Net/ThemeNameX", "HighContrast").bytes() << QString();
      // The right name with the wrong type must not be read as text, nor may the string after it
      // be taken in its place.
      QTest::addRow("an integer of that name, %s", order)
          << XSettingsData(msb_first).Integer("Net/ThemeName", 1).String("Net/IconThemeName", "x").bytes()
          << QString();
    }
  }

  void themeNameFromXSettingsData() {
    QFETCH(Bytes, data);
    QFETCH(QString, theme);
    const std::optional<std::string> found = XSettingsString(data, "Net/ThemeName");
    // Checked first, since a failed QCOMPARE leaves the function and the value exists only when
    // both sides agree.
    QCOMPARE(found.has_value(), !theme.isNull());
    if (found) QCOMPARE(QString::fromStdString(*found), theme);
  }

  void highContrastFromPortalValue_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("high_contrast");  // -1: none
    const auto wrapped = [](const QVariant& value) { return QVariant::fromValue(QDBusVariant(value)); };
    QTest::newRow("as Read answers: a variant in a variant") << wrapped(wrapped(true)) << 1;
    QTest::newRow("off") << wrapped(wrapped(false)) << 0;
    QTest::newRow("as a signal carries it: one variant") << wrapped(true) << 1;
    QTest::newRow("bare") << QVariant(true) << 1;
    QTest::newRow("a string") << wrapped(wrapped(QStringLiteral("true"))) << -1;
    QTest::newRow("a number") << wrapped(wrapped(1)) << -1;
    QTest::newRow("nothing") << QVariant() << -1;
    // The loop puts five variants around a plain true. Two are unwrapped in the rows above, so
    // this row holds the reader to a limit on depth.
    QVariant deep(true);
    for (int i = 0; i < 5; ++i) deep = wrapped(deep);
    QTest::newRow("five variants deep") << deep << -1;
  }

  void highContrastFromPortalValue() {
    QFETCH(QVariant, value);
    QFETCH(int, high_contrast);
    const std::optional<bool> found = HighContrastFromPortalValue(value);
    QCOMPARE(found.has_value(), high_contrast != -1);
    if (found) QCOMPARE(*found, high_contrast == 1);
  }
};

}  // namespace kestrune::qt

// Makes a main() without an application object, so a test added here cannot count on an event
// loop.
QTEST_APPLESS_MAIN(kestrune::qt::DesktopThemeTest)
#include "desktop_theme_test.moc"
