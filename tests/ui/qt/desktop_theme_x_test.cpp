// The desktop's theme read from a real X display, with this test as the
// desktop's settings manager: the first read, made before the window is
// painted, and the following of the settings once asked to, through a new
// manager and the manager's end. Run on an X display of its own
// (desktop_theme_x_test.sh).
#include <xcb/xcb.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "ui/qt/desktop_theme.h"
#include "xsettings_data.h"

namespace kestrune::qt {
namespace {

using test::Bytes;
using test::XSettingsData;

Bytes Theme(const std::string& name) {
  return XSettingsData(false).String("Net/ThemeName", name).bytes();
}

xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name) {
  const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  if (!reply) throw std::runtime_error("the X server named no atom " + name);
  return reply->atom;
}

// A settings manager, as GNOME's settings daemon is one: it owns the
// screen's X settings selection with a window of its own, says so to the
// root window, and keeps the settings in a property of that window. It
// ends when destroyed, as a manager that quits does.
class SettingsManager {
 public:
  explicit SettingsManager(const Bytes& settings) {
    int screen_number = 0;
    connection_ = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("no X display");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t selection = Atom(connection_, "_XSETTINGS_S" + std::to_string(screen_number));
    settings_ = Atom(connection_, "_XSETTINGS_SETTINGS");
    window_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    Serve(settings);
    xcb_set_selection_owner(connection_, window_, selection, XCB_CURRENT_TIME);
    xcb_client_message_event_t announce{};
    announce.response_type = XCB_CLIENT_MESSAGE;
    announce.format = 32;
    announce.window = root;
    announce.type = Atom(connection_, "MANAGER");
    announce.data.data32[0] = XCB_CURRENT_TIME;
    announce.data.data32[1] = selection;
    announce.data.data32[2] = window_;
    xcb_send_event(connection_, 0, root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&announce));
    Sync();
  }
  ~SettingsManager() { xcb_disconnect(connection_); }
  SettingsManager(const SettingsManager&) = delete;
  SettingsManager& operator=(const SettingsManager&) = delete;

  void Serve(const Bytes& settings) {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, settings_, settings_, 8,
                        static_cast<std::uint32_t>(settings.size()), settings.data());
    Sync();
  }

 private:
  // Returns once the server has done all asked so far.
  void Sync() {
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t window_ = XCB_NONE;
  xcb_atom_t settings_ = XCB_ATOM_NONE;
};

}  // namespace

class DesktopThemeXTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Only the X settings say the theme here.
    qunsetenv("GTK_THEME");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  }

  void firstReadTakesTheServedTheme_data() {
    QTest::addColumn<std::optional<Bytes>>("served");  // none: no settings manager
    QTest::addColumn<bool>("high_contrast");
    QTest::newRow("high contrast") << std::optional(Theme("HighContrast")) << true;
    QTest::newRow("high contrast, inverse, most significant byte first")
        << std::optional(XSettingsData(true)
                             .Integer("Net/CursorBlink", 1)
                             .String("Net/ThemeName", "HighContrastInverse")
                             .bytes())
        << true;
    QTest::newRow("Adwaita") << std::optional(Theme("Adwaita")) << false;
    QTest::newRow("no theme named") << std::optional(
                                           XSettingsData(false).Integer("Net/CursorBlink", 1).bytes())
                                    << false;
    QTest::newRow("malformed settings") << std::optional(Bytes{1, 2, 3}) << false;
    QTest::newRow("no settings manager") << std::optional<Bytes>() << false;
  }

  void firstReadTakesTheServedTheme() {
    QFETCH(std::optional<Bytes>, served);
    QFETCH(bool, high_contrast);
    std::optional<SettingsManager> manager;
    if (served) manager.emplace(*served);
    const DesktopTheme theme(nullptr);
    QCOMPARE(theme.HighContrast(), high_contrast);
  }

  void followsTheSettingsOnceAsked() {
    auto manager = std::make_unique<SettingsManager>(Theme("Adwaita"));
    DesktopTheme theme(nullptr);
    QSignalSpy changed(&theme, &DesktopTheme::Changed);
    QVERIFY(!theme.HighContrast());
    // A change between the first read and following is not missed.
    manager->Serve(Theme("HighContrast"));
    theme.Follow();
    QVERIFY(theme.HighContrast());
    QCOMPARE(changed.count(), 1);

    manager->Serve(Theme("Adwaita"));
    QTRY_VERIFY(!theme.HighContrast());
    QCOMPARE(changed.count(), 2);
    // The manager quits: the desktop's theme is the default again.
    manager->Serve(Theme("HighContrast"));
    QTRY_VERIFY(theme.HighContrast());
    manager.reset();
    QTRY_VERIFY(!theme.HighContrast());
    // A new manager starts.
    manager = std::make_unique<SettingsManager>(Theme("ContrastHigh"));
    QTRY_VERIFY(theme.HighContrast());
    QCOMPARE(changed.count(), 5);
  }
};

}  // namespace kestrune::qt

QTEST_MAIN(kestrune::qt::DesktopThemeXTest)
#include "desktop_theme_x_test.moc"
