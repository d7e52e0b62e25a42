// Which platforms the Linux program gives Qt for each kind of session, and
// who draws the window's title bar should it open on Wayland.
#include "ui/qt/platform_choice.h"

#include <QTest>

namespace kestrune::qt {

// Checks two pure decisions about a display session, which platform list Qt is given and who draws
// the title bar. Qt Test runs each "_data" function first, then calls the slot of the same name
// once per row. QFETCH finds a cell by its column's name and type, so both must match the
// addColumn calls, and the values in a row must follow the column order.
class PlatformChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void platformsForSessions_data() {
    QTest::addColumn<bool>("user_chose");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("x");
    QTest::addColumn<bool>("compositor_frames");
    QTest::addColumn<QString>("platforms");  // null: Qt's own choice
    QTest::newRow("X only") << false << false << true << false << QString();
    QTest::newRow("Wayland only, no frames from the compositor") << false << true << false << false << QString();
    QTest::newRow("Wayland only, framed") << false << true << false << true << QString();
    // This row and the next differ only in compositor_frames, which alone turns the order of the
    // list round.
    QTest::newRow("Wayland and XWayland, framed (KDE, sway)") << false << true << true << true << "wayland;xcb";
    QTest::newRow("Wayland and XWayland, no frames (GNOME)") << false << true << true << false << "xcb;wayland";
    // Same session as the row above but for user_chose, which changes the expected result from
    // "xcb;wayland" to no list at all.
    QTest::newRow("the user's own choice") << true << true << true << false << QString();
    QTest::newRow("no display") << false << false << false << false << QString();
  }

  void platformsForSessions() {
    QFETCH(bool, user_chose);
    QFETCH(bool, wayland);
    QFETCH(bool, x);
    QFETCH(bool, compositor_frames);
    QFETCH(QString, platforms);
    // The braces fill the argument by position: two of these bools swapped would still compile.
    const std::optional<std::string> chosen = PlatformsFor({user_chose, wayland, x, compositor_frames});
    // A null cell expects no value. An empty but non-null string would count as a list.
    QCOMPARE(chosen.has_value(), !platforms.isNull());
    if (chosen) QCOMPARE(QString::fromStdString(*chosen), platforms);
  }

  void titleBarOnWayland_data() {
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("compositor_frames");
    QTest::addColumn<bool>("user_set_frame");
    QTest::addColumn<bool>("window_draws_it");
    QTest::newRow("no frames from the compositor (GNOME, weston)") << true << false << false << true;
    QTest::newRow("framed by the compositor (KDE, sway)") << true << true << false << false;
    QTest::newRow("no frames, the user said whether Qt draws one") << true << false << true << false;
    QTest::newRow("framed, and the user said too") << true << true << true << false;
    QTest::newRow("no Wayland display") << false << false << false << false;
  }

  void titleBarOnWayland() {
    QFETCH(bool, wayland);
    QFETCH(bool, compositor_frames);
    QFETCH(bool, user_set_frame);
    QFETCH(bool, window_draws_it);
    DisplaySession session;
    session.wayland = wayland;
    session.compositor_frames = compositor_frames;
    session.user_set_frame = user_set_frame;
    // Only Window is told apart here; a false cell accepts whatever else the function returns.
    QCOMPARE(WaylandTitleBar(session) == TitleBarBy::Window, window_draws_it);
  }
};

}  // namespace kestrune::qt

QTEST_APPLESS_MAIN(kestrune::qt::PlatformChoiceTest)
#include "platform_choice_test.moc"
