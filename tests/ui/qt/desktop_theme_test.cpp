// How the Linux program tells a high-contrast desktop: the theme names, and
// the theme read from the X settings data.
#include "ui/qt/desktop_theme.h"

#include <QTest>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrune::qt {
namespace {

using Bytes = std::vector<std::uint8_t>;

// X settings data in either byte order, built setting by setting.
class XSettingsData {
 public:
  // Writes the 12-byte header: the byte-order mark with three unused bytes, the serial and the
  // count. Counted() relies on the count standing at offset 8.
  explicit XSettingsData(bool msb_first) : msb_first_(msb_first) {
    bytes_ = {static_cast<std::uint8_t>(msb_first ? 1 : 0), 0, 0, 0};
    Card(7, 4);  // serial
    Card(0, 4);  // count, set as settings come
  }
  XSettingsData& Integer(const std::string& name, std::uint32_t value) {
    Head(0, name);
    Card(value, 4);
    return Counted();
  }
  // The value's length is written without its padding, so a reader must round it up itself to find
  // the next setting: "Adwaita" is written as 7 but takes 8 bytes.
  XSettingsData& String(const std::string& name, const std::string& value) {
    Head(1, name);
    Card(static_cast<std::uint32_t>(value.size()), 4);
    Padded(value);
    return Counted();
  }
  // Four 2-byte channels make 8 bytes, so the next setting still starts on a multiple of four
  // without padding.
  XSettingsData& Color(const std::string& name) {
    Head(2, name);
    for (int i = 0; i < 4; ++i) Card(0x1234, 2);
    return Counted();
  }
  Bytes bytes() const { return bytes_; }

 private:
  // Appends the low `size` bytes of the value in the chosen order: 0x1234 in two bytes is 12 34
  // with the most significant first, else 34 12.
  void Card(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
      const int shift = msb_first_ ? 8 * (size - 1 - i) : 8 * i;
      bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }
  // Pads to a multiple of four counted from the start of the whole buffer. This equals padding the
  // text alone because everything before it already fills whole groups of four; a 12-byte text
  // gets no zeros.
  void Padded(const std::string& text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  // The part common to all kinds of setting: type, an unused byte, the name's length in two bytes,
  // the padded name and the change serial. The value must follow at once.
  void Head(std::uint8_t type, const std::string& name) {
    bytes_.push_back(type);
    bytes_.push_back(0);
    Card(static_cast<std::uint32_t>(name.size()), 2);
    Padded(name);
    Card(3, 4);  // last change
  }
  // Overwrites the count in the header after each setting, in the data's own byte order, so
  // bytes() is complete at any point in a chain.
  XSettingsData& Counted() {
    ++count_;
    for (int i = 0; i < 4; ++i) {
      const int shift = msb_first_ ? 8 * (3 - i) : 8 * i;
      bytes_[8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count_ >> shift);
    }
    return *this;
  }

  bool msb_first_;
  Bytes bytes_;
  std::uint32_t count_ = 0;
};

}  // namespace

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

  // Qt Test runs this once for each row of the function of the same name ending in _data.
  void highContrastThemesByName() {
    QFETCH(QString, theme);
    QFETCH(bool, high_contrast);
    QCOMPARE(IsHighContrastThemeName(theme.toStdString()), high_contrast);
  }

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
    // One byte short, the value's stated length runs past the end; no theme is expected, not a
    // shortened name.
    QTest::newRow("cut short") << Bytes(written.begin(), written.end() - 1) << QString();
    QTest::newRow("no settings") << XSettingsData(false).bytes() << QString();
    // Eight bytes end just before the count.
    QTest::newRow("too short for a header") << Bytes{0, 0, 0, 0, 0, 0, 0, 0} << QString();
    for (bool msb_first : {false, true}) {
      const char* order = msb_first ? "most significant byte first" : "least significant byte first";
      // The theme comes third, so it is found only if the integer's 4 bytes and the colour's 8 are
      // stepped over correctly.
      QTest::addRow("after other kinds, %s", order) << XSettingsData(msb_first)
                                                           .Integer("Xft/DPI", 98304)
                                                           .Color("Gtk/Color")
                                                           .String("Net/ThemeName", "Adwaita")
                                                           .bytes()
                                                    << "Adwaita";
      // The wanted name is only the beginning of this one, so a comparison by prefix would wrongly
      // match.
      QTest::addRow("a longer name, %s", order)
          << XSettingsData(msb_first).String("Net/ThemeNameX", "HighContrast").bytes() << QString();
      // The right name with the wrong type must not count as a string, nor may the string setting
      // after it be taken instead.
      QTest::addRow("an integer of that name, %s", order)
          << XSettingsData(msb_first).Integer("Net/ThemeName", 1).String("Net/IconThemeName", "x").bytes()
          << QString();
    }
  }

  void themeNameFromXSettingsData() {
    QFETCH(Bytes, data);
    QFETCH(QString, theme);
    const std::optional<std::string> found = XSettingsString(data, "Net/ThemeName");
    // isNull() rather than isEmpty(): an empty theme name that was found would differ from none
    // found.
    QCOMPARE(found.has_value(), !theme.isNull());
    if (found) QCOMPARE(QString::fromStdString(*found), theme);
  }
};

}  // namespace kestrune::qt

// The slots work on plain strings and bytes, so no application object is made. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(kestrune::qt::DesktopThemeTest)
#include "desktop_theme_test.moc"
