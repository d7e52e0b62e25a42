// The window with Qt Widgets, in device-independent pixels (96 to the inch):
// what it holds, where, in which font and colour, and how it answers the
// keyboard and the mouse.
#include "ui/qt/main_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "../../core/fake_controls.h"
#include "core/color_table.h"
#include "core/legend_image.h"
#include "ui/contrast.h"
#include "ui/error_text.h"
#include "ui/form_description.h"
#include "ui/qt/clipboard.h"
#include "ui/qt/colors.h"
#include "ui/qt/desktop_theme.h"
#include "ui/qt/fonts.h"
#include "ui/qt/legend.h"
#include "ui/qt/name_controls.h"
#include "ui/qt/text.h"
#include "ui/qt/title_bar.h"
#include "ui/readme_text.h"
#include "ui/shell_rules.h"

namespace kestrune::qt {
namespace {

using ui::ControlId;

// Right and bottom are the first column and row outside the rectangle, while QRect's two-point
// constructor counts both corners as inside, hence the minus 1. Ltrb(16, 24, 321, 43) is 305 wide
// and 19 high.
QRect Ltrb(int left, int top, int right, int bottom) {
  return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

// Tries one widget kind after another, since Qt has no common text accessor. A null pointer or a
// widget of another kind falls through to a null string.
QString TextOf(const QWidget* w) {
  if (const auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) return text->toPlainText();
  return {};
}

// A pixel of what the widget shows, at a point in its own coordinates.
QColor PixelOf(QWidget* w, QPoint at) {
  // The grab is in device pixels, so the point is scaled by the image's ratio: (10, 4) becomes
  // (15, 6) at 1.5. A grab draws the widget and its children without the siblings that may cover
  // it on screen, which the stacking test relies on.
  const QImage image = w->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  return image.pixelColor(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)));
}

// Asks for the clipboard proper, not the X11 selection, which merely marking text can change.
QString ClipboardText() {
  return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

// What a part of the widget shows, in device pixels.
QImage Grab(QWidget* w, QRect part) {
  // The part is given in the widget's own coordinates, but the image can be larger by the device
  // pixel ratio, so callers go by the image's width and height and not by the part's.
  return w->grab(part).toImage();
}

// What the widget shows inside its frame.
QImage Inner(QWidget* w) {
  // Three pixels off each side keep border and focus colours out of the image, where TextColorIn
  // could take them for text.
  return Grab(w, w->rect().adjusted(3, 3, -3, -3));
}

// Each channel is an int from 0 to 255, so the casts lose nothing. Alpha is dropped.
Rgb ToRgb(const QColor& c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

// The colour text is drawn in on `background`: of the pixels shown, the one
// that stands out most (the middle of a stroke, past any smoothing).
QColor TextColorIn(const QImage& shown, const QColor& background) {
  // Starts from the background with a ratio of 1, which is that of a colour against itself. An
  // image without visible text therefore gives the background back, and the caller's contrast
  // check then fails instead of passing on nothing.
  QColor text = background;
  double most = 1;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const double contrast = ui::ContrastRatio(ToRgb(shown.pixelColor(x, y)), ToRgb(background));
      if (contrast > most) {
        most = contrast;
        text = shown.pixelColor(x, y);
      }
    }
  return text;
}

// A dark desktop: light text on dark greys.
QPalette DarkPalette() {
  // This constructor derives the other roles from a button and a window colour. The roles set
  // below replace what would otherwise be derived.
  QPalette dark(QColor(60, 60, 60), QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(42, 42, 42));
  dark.setColor(QPalette::Text, QColor(240, 240, 240));
  dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  // setColor without a group writes the active, inactive and disabled groups alike, so the
  // disabled colours must come after the general ones or they would be overwritten.
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
  return dark;
}

// A high-contrast desktop, as GNOME's HighContrastInverse: white and
// yellow on black.
QPalette HighContrastDesktopPalette() {
  // The second argument is the window colour, which the high-contrast test compares with the
  // window's corner pixel.
  QPalette high(QColor(0, 0, 0), QColor(0, 0, 0));
  for (QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
    high.setColor(role, QColor(255, 255, 255));
  high.setColor(QPalette::Base, QColor(0, 0, 0));
  high.setColor(QPalette::Highlight, QColor(255, 255, 0));
  high.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
  high.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
  high.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  return high;
}

// The window's own high-contrast colours.
QPalette BlackOnWhite() {
  // Serves as an expected value: the test reads Base, Text, Window and WindowText from it. Window
  // comes from the constructor's second argument.
  QPalette own(QColor(255, 255, 255), QColor(255, 255, 255));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    own.setColor(role, QColor(0, 0, 0));
  own.setColor(QPalette::Base, QColor(255, 255, 255));
  return own;
}

// The colour most pixels shown have: what the text stands on.
QColor MostCommonColorIn(const QImage& shown) {
  // Counts pixels by their exact value, so smoothed edge pixels scatter over many small counts
  // while a flat background gathers in one. This holds as long as the text covers less than its
  // background.
  QHash<QRgb, int> counts;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) ++counts[shown.pixel(x, y)];
  QRgb most = 0;
  int most_count = 0;
  // On a tie the colour the hash happens to give first wins, as its order is unspecified. An empty
  // image leaves 0, which fromRgb turns into opaque black.
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most_count) {
      most = it.key();
      most_count = it.value();
    }
  return QColor::fromRgb(most);
}

// The desktop's GTK theme named for the test's span.
class ThemeForTest {
 public:
  // qgetenv gives a null array for an unset variable and an empty one for a variable set to
  // nothing. The destructor goes by that difference to either remove the variable or put its value
  // back.
  ThemeForTest() : before_(qgetenv("GTK_THEME")) {}
  ~ThemeForTest() {
    if (before_.isNull())
      qunsetenv("GTK_THEME");
    else
      qputenv("GTK_THEME", before_);
  }
  // A copy would put the variable back a second time, perhaps in the middle of another test.
  ThemeForTest(const ThemeForTest&) = delete;
  ThemeForTest& operator=(const ThemeForTest&) = delete;
  // Changes the environment alone and tells no widget, so the tests send ApplicationPaletteChange
  // after it to make the window look again.
  void Set(const char* theme) const { qputenv("GTK_THEME", theme); }

 private:
  QByteArray before_;
};

// The desktop's palette changed for the test's span, as the running event
// loop tells the window; the earlier one comes back after.
class DesktopPaletteForTest {
 public:
  // Keeps the present palette before Set replaces it. The window must outlive this object, because
  // the destructor sends it one more event. In the tests that holds: locals go at the end of the
  // test function, and cleanup() drops the window after that.
  DesktopPaletteForTest(const QPalette& palette, QWidget* window)
      : before_(QGuiApplication::palette()), window_(window) {
    Set(palette);
  }
  ~DesktopPaletteForTest() { Set(before_); }
  DesktopPaletteForTest(const DesktopPaletteForTest&) = delete;
  DesktopPaletteForTest& operator=(const DesktopPaletteForTest&) = delete;

 private:
  void Set(const QPalette& palette) {
    // The palette is in place before the event goes out, so the window reads the new colours when
    // it answers. sendEvent delivers at once, and the caller can check the window as soon as Set
    // returns.
    QApplication::setPalette(palette);
    QEvent announced(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(window_, &announced);
  }
  QPalette before_;
  QWidget* window_;
};

// Closes the next message box to appear, keeping what it said and how it
// is made; one with a title bar of its own is closed with the bar's close
// button, as a user would.
struct MessageBoxCatcher {
  struct Bar {
    QRect geometry;      // in the box
    QStringList labels;  // the texts shown
    QStringList buttons;
  };
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;     // the box's own
  std::optional<Bar> bar;  // its own title bar, if it has one
  int box_width = 0;
  int content_top = 0;        // the box's top contents margin
  int content_starts_at = 0;  // the top of its own content, its highest child
  bool closed_with_the_bar = false;
  QMessageBox::StandardButton answer = QMessageBox::NoButton;  // as closed with the bar
  bool seen = false;

  void Arm() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      seen = true;
      timer->deleteLater();
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      for (QAbstractButton* button : box->buttons()) buttons << button->text().remove(QLatin1Char('&'));
      box_width = box->width();
      content_top = box->contentsMargins().top();
      auto* own = box->findChild<TitleBar*>(QString(), Qt::FindDirectChildrenOnly);
      content_starts_at = box->height();
      for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != own && child->isVisible()) content_starts_at = std::min(content_starts_at, child->y());
      if (own == nullptr) {
        box->done(QMessageBox::Ok);
        return;
      }
      Bar seen_bar{own->geometry(), {}, {}};
      for (QLabel* label : own->findChildren<QLabel*>())
        if (label->isVisible()) seen_bar.labels << label->text();
      const QList<QAbstractButton*> close = own->findChildren<QAbstractButton*>();
      for (QAbstractButton* button : close) seen_bar.buttons << button->accessibleName();
      bar = seen_bar;
      if (close.size() != 1) {
        box->done(QMessageBox::Ok);
        return;
      }
      QTest::mouseClick(close.front(), Qt::LeftButton);
      closed_with_the_bar = !box->isVisible();
      answer = box->standardButton(box->clickedButton());
      if (!closed_with_the_bar) box->done(QMessageBox::Ok);
    });
    timer->start(10);
  }
};

// Every message box the program opens while a test runs: one that the test
// does not answer itself within two seconds is closed here and kept, so
// that a box nobody watches fails the test with its text instead of
// holding it for ever.
class UnansweredBoxes {
 public:
  UnansweredBoxes() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(50);
  }
  const QStringList& texts() const { return texts_; }

 private:
  static constexpr int kAnswerWithinMs = 2000;

  void Look() {
    std::erase_if(open_, [](const auto& box) { return box.first.isNull() || !box.first->isVisible(); });
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible()) continue;
      auto known = std::find_if(open_.begin(), open_.end(), [box](const auto& open) { return open.first == box; });
      if (known == open_.end()) {
        open_.emplace_back(box, QDeadlineTimer(kAnswerWithinMs));
      } else if (known->second.hasExpired()) {
        texts_ << box->text();
        box->done(QMessageBox::Ok);
      }
    }
  }

  QTimer timer_;
  std::vector<std::pair<QPointer<QMessageBox>, QDeadlineTimer>> open_;
  QStringList texts_;
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  QWidget* Get(ControlId id) const { return window_->Control(id); }
  // Tests use the result without a null check, so Control must give a QLineEdit for this id, and a
  // QComboBox for the chooser below. The "kind" column of the placement test checks both.
  QLineEdit* NameBox() const { return qobject_cast<QLineEdit*>(Get(ControlId::NameBox)); }
  QComboBox* Chooser() const { return qobject_cast<QComboBox*>(Get(ControlId::ColorChooser)); }
  void Click(ControlId id) { QTest::mouseClick(Get(id), Qt::LeftButton); }
  // What the running event loop tells every widget when the desktop's
  // palette or font changes.
  void Announce(QEvent::Type change) {
    // Goes to the window alone and is handled when sendEvent returns, so a test can compare
    // colours and fonts right after the call.
    QEvent announced(change);
    QCoreApplication::sendEvent(window_.get(), &announced);
  }

  Clipboard clipboard_;
  std::unique_ptr<UnansweredBoxes> unanswered_;
  std::unique_ptr<MainWindow> window_;

 private slots:
  void init() {
    unanswered_ = std::make_unique<UnansweredBoxes>();
    window_ = std::make_unique<MainWindow>(clipboard_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    window_.reset();
    const QStringList texts = unanswered_->texts();
    unanswered_.reset();
    QVERIFY2(texts.isEmpty(), qPrintable(QStringLiteral("the program showed a message box that the test did not "
                                                        "answer: ") +
                                         texts.join(QStringLiteral(" | "))));
  }

  void windowHasTitleIconFixedSizeAndBackground() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Kestrune [~] Color Name Maker"));
    // Equal minimum, maximum and actual sizes are what make the window's size fixed.
    QCOMPARE(window_->size(), QSize(465, 278));
    QCOMPARE(window_->minimumSize(), QSize(465, 278));
    QCOMPARE(window_->maximumSize(), QSize(465, 278));
    QCOMPARE(window_->palette().color(QPalette::Window), QColor(224, 224, 224));
    // This point lies outside every frame, as none reaches past column 457 or row 273, so it shows
    // the window's own background.
    QCOMPARE(PixelOf(window_.get(), {462, 275}), QColor(224, 224, 224));
    // The icon comes after the first paint.
    QTRY_VERIFY(!window_->windowIcon().isNull());
    const QList<QSize> sizes = window_->windowIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 128})
      QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
  }

  void controlHasItsPlaceKindTextFontAndState_data() {
    QTest::addColumn<ControlId>("id");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("rect");  // in the window's coordinates
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");  // empty: the application's default font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("enabled");
    // A null text and an empty one differ here: nullptr makes a null QString, which skips the
    // comparison, while "" demands an empty text. For the face both mean the default font.
    auto row = [](ControlId id, const char* kind, QRect rect, const char* text, const char* face, bool bold,
                  bool italic, bool enabled) {
      QTest::newRow(ui::Describe(id).name.data())
          << id << QString(kind) << rect << QString(text) << QString(face) << bold << italic << enabled;
    };
    using enum ControlId;
    row(ReadMeFrame, "QGroupBox", Ltrb(8, 104, 329, 273), "ReadMe.txt", "Verdana", true, true, true);
    // No text is given because the read-me text has a test of its own, which also deals with its
    // line ends.
    row(ReadMeBox, "QPlainTextEdit", Ltrb(16, 120, 321, 265), nullptr, "Arial", false, false, false);
    row(LegendFrame, "QGroupBox", Ltrb(336, 8, 457, 273), "Colors", "Verdana", true, true, true);
    row(Legend, "QLabel", Ltrb(344, 24, 453, 267), "", nullptr, false, false, true);
    row(ChooserFrame, "QGroupBox", Ltrb(16, 48, 201, 97), "", nullptr, false, false, true);
    row(AddButton, "QPushButton", Ltrb(152, 64, 193, 85), "Add", "Arial", false, false, true);
    row(ColorChooser, "QComboBox", Ltrb(24, 64, 145, 86), "01. Bright White", "Arial", true, false, true);
    row(NameFrame, "QGroupBox", Ltrb(8, 8, 329, 73), "Enter Your Name", "Verdana", true, true, true);
    row(CopyNameButton, "QPushButton", Ltrb(208, 48, 321, 69), "Copy  Name", nullptr, false, false, true);
    row(NameBox, "QLineEdit", Ltrb(16, 24, 321, 43), "", "Arial", true, false, true);
    row(ReleaseLabel, "QLabel", Ltrb(200, 80, 329, 97), "Release: 11 - 06 - 2005", "Arial", true, false,
        false);
  }

  void controlHasItsPlaceKindTextFontAndState() {
    QFETCH(ControlId, id);
    QFETCH(QString, kind);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, enabled);
    QWidget* w = Get(id);
    QVERIFY(w != nullptr);
    QVERIFY2(w->inherits(kind.toLatin1().constData()), w->metaObject()->className());
    QCOMPARE(QRect(w->mapTo(window_.get(), QPoint(0, 0)), w->size()), rect);
    if (!text.isNull()) QCOMPARE(TextOf(w), text);
    QCOMPARE(w->isEnabled(), enabled);
    const QFont font = w->font();
    const QFont expected_default = QApplication::font();
    // The described face, or where the system lacks it the stand-in of its
    // widths (which the fonts' own test holds to).
    QCOMPARE(font, FontFor(ui::Describe(id).font));
    if (face.isEmpty()) QCOMPARE(font.family(), expected_default.family());
    QCOMPARE(font.pointSizeF(), face.isEmpty() ? expected_default.pointSizeF() : 8.25);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
  }

  void controlsStackAsDescribedInsideTheirFrames() {
    // Qt keeps a widget's children bottom first.
    QList<QWidget*> top_level = window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Above them the notice that tells screen readers a status: of no
    // size, it shows nothing and takes no focus.
    auto* notice = window_->findChild<QWidget*>(QStringLiteral("kestruneStatusNotice"));
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->size(), QSize(0, 0));
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    const QList<QWidget*> bottom_first{Get(ControlId::ReleaseLabel), Get(ControlId::NameFrame),
                                       Get(ControlId::ChooserFrame), Get(ControlId::LegendFrame),
                                       Get(ControlId::ReadMeFrame), notice};
    QCOMPARE(top_level, bottom_first);
    QCOMPARE(Get(ControlId::NameBox)->parentWidget(), Get(ControlId::NameFrame));
    QCOMPARE(Get(ControlId::CopyNameButton)->parentWidget(), Get(ControlId::NameFrame));
    QCOMPARE(Get(ControlId::ColorChooser)->parentWidget(), Get(ControlId::ChooserFrame));
    QCOMPARE(Get(ControlId::AddButton)->parentWidget(), Get(ControlId::ChooserFrame));
    QCOMPARE(Get(ControlId::ReadMeBox)->parentWidget(), Get(ControlId::ReadMeFrame));
    QCOMPARE(Get(ControlId::Legend)->parentWidget(), Get(ControlId::LegendFrame));
    // Where frames and the label overlap, the one described higher is seen:
    // Frame2 covers the bottom border of Frame1.
    QCOMPARE(window_->childAt(18, 70), Get(ControlId::ChooserFrame));
    QCOMPARE(window_->childAt(200, 90), Get(ControlId::ChooserFrame));
    const QPoint on_border{148, 72};
    const QColor frame1_there =
        PixelOf(Get(ControlId::NameFrame), on_border - Get(ControlId::NameFrame)->pos());
    const QColor frame2_there =
        PixelOf(Get(ControlId::ChooserFrame), on_border - Get(ControlId::ChooserFrame)->pos());
    QVERIFY(frame1_there != frame2_there);
    QCOMPARE(PixelOf(window_.get(), on_border), frame2_there);
  }

  void readMeBoxHoldsTheTextAndTakesNoInput() {
    auto* box = qobject_cast<QPlainTextEdit*>(Get(ControlId::ReadMeBox));
    QVERIFY(box != nullptr);
    const QString text = ToQString(ui::ReadMeText());
    QVERIFY(text.contains(QStringLiteral("\r\n")));
    // The text edit splits its text into blocks at the line ends and joins them with a bare \n, so
    // the expected text is converted first.
    QCOMPARE(box->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Line ends separate blocks, so n of them make n + 1 blocks. A \r\n counted as two ends would
    // show up here.
    QCOMPARE(box->document()->blockCount(), text.count(QStringLiteral("\r\n")) + 1);
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(box->wordWrapMode(), QTextOption::WordWrap);
    // Without this, Tab would stop at the box or a click could take the focus from the name box.
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
  }

  void coloursAreTheDescribedOnes() {
    // Expected unchanged, which holds only while the desktop's highlighted text reads on the dark
    // grey. Otherwise the window would show white, as the next test demands.
    const QColor caption_text = QGuiApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    for (ControlId id : {ControlId::NameBox, ControlId::ColorChooser}) {
      QWidget* w = Get(id);
      QCOMPARE(w->palette().color(QPalette::Base), QColor(64, 64, 64));
      // Text keeps this colour when the window is not the active one, so the inactive group is
      // checked as well.
      QCOMPARE(w->palette().color(QPalette::Inactive, QPalette::Text), caption_text);
      // The point must fall on bare field: (275, 13) in the name box of 305 by 19, and (91, 16) in
      // the chooser of 121 by 22, between the end of its text and its arrow.
      QCOMPARE(PixelOf(w, {w->width() - 30, w->height() - 6}), QColor(64, 64, 64));
    }
    QWidget* read_me = Get(ControlId::ReadMeBox);
    // The box is disabled, so Qt paints it from the disabled group. Setting the active colours
    // alone would not show.
    QCOMPARE(read_me->palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(PixelOf(read_me, {read_me->width() - 10, read_me->height() - 10}), QColor(255, 255, 255));
    for (ControlId id :
         {ControlId::NameFrame, ControlId::ChooserFrame, ControlId::ReadMeFrame, ControlId::LegendFrame}) {
      // Qt lets the parent show through a child that does not fill its background. The chooser
      // frame has to fill its own to cover the name frame's border beneath it.
      QVERIFY(Get(id)->autoFillBackground());
      QCOMPARE(Get(id)->palette().color(QPalette::Window), QColor(224, 224, 224));
    }
  }

  // The caption-text colour follows the desktop where it reads on the
  // boxes' dark grey (4.5 to 1 at least); where it does not, white.
  void captionTextColourFollowsTheDesktopWhereItReads_data() {
    QTest::addColumn<QColor>("desktop");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("yellow") << QColor(255, 255, 0) << QColor(255, 255, 0);
    // With the relative luminances of WCAG, 0.578 for 200 and 0.051 for 64, the ratio is (0.578 +
    // 0.05) / (0.051 + 0.05), about 6.2, and passes the 4.5 asked for.
    QTest::newRow("light grey, 6.2 to 1") << QColor(200, 200, 200) << QColor(200, 200, 200);
    QTest::newRow("black, 2 to 1") << QColor(0, 0, 0) << QColor(255, 255, 255);
    QTest::newRow("dark blue") << QColor(1, 2, 3) << QColor(255, 255, 255);
  }

  void captionTextColourFollowsTheDesktopWhereItReads() {
    QFETCH(QColor, desktop);
    QFETCH(QColor, shown);
    // The test changes the HighlightedText role alone, so it means something only while caption
    // text is mapped to that role. Checking this first makes a changed mapping easy to recognise.
    QCOMPARE(SystemColorRole(ui::SystemColor::CaptionText), QPalette::HighlightedText);
    QPalette changed = QGuiApplication::palette();
    changed.setColor(QPalette::HighlightedText, desktop);
    const DesktopPaletteForTest palette(changed, window_.get());
    QCOMPARE(NameBox()->palette().color(QPalette::Text), shown);
    QCOMPARE(Chooser()->palette().color(QPalette::Text), shown);
    QCOMPARE(Chooser()->palette().color(QPalette::Inactive, QPalette::Text), shown);
  }

  // Typed text, the chooser's text and its list, the frames' captions: each
  // stands out from the background the window gives it, on a light and on
  // a dark desktop, measured from the pixels shown. A picked row keeps the
  // desktop's highlight.
  void textStandsOutFromTheDescribedBackgrounds_data() {
    QTest::addColumn<QPalette>("desktop");
    // Data functions run before their rows do, so this is the desktop's palette as it was before a
    // row changes it.
    QTest::newRow("light") << QGuiApplication::palette();
    QTest::newRow("dark") << DarkPalette();
    QPalette dark_caption = DarkPalette();
    // Too dark for the boxes' grey, so the window has to give up the desktop's colour for the name
    // and still use it for the picked row.
    dark_caption.setColor(QPalette::HighlightedText, QColor(20, 20, 20));
    QTest::newRow("dark with dark highlighted text") << dark_caption;
  }

  void textStandsOutFromTheDescribedBackgrounds() {
    QFETCH(QPalette, desktop);
    const DesktopPaletteForTest palette(desktop, window_.get());
    const QColor grey(64, 64, 64);
    NameBox()->setFocus();
    QTest::keyClicks(NameBox(), QStringLiteral("Bob WMW"));
    QCOMPARE(NameBox()->text(), QStringLiteral("Bob WMW"));

    // what only points at its text, a literal or a name in the form description, and both outlast
    // the vector. background is the colour expected, which is checked against the pixels before
    // the contrast is.
    struct Part {
      const char* what;
      QImage shown;
      QColor background;
    };
    std::vector<Part> parts{
        {"typed name", Inner(NameBox()), grey},
        {"chooser's text", Inner(Chooser()->lineEdit()), grey},
    };
    // The chooser frame is left out because it has no caption to measure.
    for (ControlId id : {ControlId::NameFrame, ControlId::ReadMeFrame, ControlId::LegendFrame}) {
      auto* frame = qobject_cast<QGroupBox*>(Get(id));
      const QFontMetrics metrics(frame->font());
      // The 16 pixels past the title's width leave room for the caption's indent and for bare
      // background at the right end, where the loop below samples it.
      const QRect caption(0, 0, metrics.horizontalAdvance(frame->title()) + 16, metrics.height());
      parts.push_back({ui::Describe(id).name.data(), Grab(frame, caption), QColor(224, 224, 224)});
    }
    Chooser()->showPopup();
    QAbstractItemView* list = Chooser()->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // The current row is drawn as picked, so row 0 must be current for the grab of the picked row
    // below, and row 3 is then an ordinary one.
    QCOMPARE(list->currentIndex().row(), 0);
    parts.push_back({"a row of the list", Grab(list, list->visualRect(list->model()->index(3, 0))), grey});
    const QImage picked = Grab(list, list->visualRect(list->model()->index(0, 0)));
    // The images are copies, so the list can close before the loop checks them. A failing check
    // leaves the function at once and would otherwise leave the list open.
    Chooser()->hidePopup();

    for (const auto& part : parts) {
      // Three pixels from the right edge at half height, which is past the end of the text in each
      // part.
      const QColor background = part.shown.pixelColor(part.shown.width() - 3, part.shown.height() / 2);
      QVERIFY2(background == part.background, part.what);
      const QColor text = TextColorIn(part.shown, background);
      const double contrast = ui::ContrastRatio(ToRgb(text), ToRgb(background));
      QVERIFY2(contrast >= ui::kLegibleContrast,
               qPrintable(QStringLiteral("%1: %2 on %3 is %4 to 1")
                              .arg(part.what, text.name(), background.name())
                              .arg(contrast)));
    }
    // The style shades the highlight a little.
    const QColor highlight = desktop.color(QPalette::Active, QPalette::Highlight);
    const QColor picked_background = picked.pixelColor(picked.width() - 3, picked.height() / 2);
    // Each channel may differ by 16 at most: for the dark desktop's highlight of (42, 130, 218),
    // red may lie between 26 and 58.
    QVERIFY2(qAbs(picked_background.red() - highlight.red()) <= 16 &&
                 qAbs(picked_background.green() - highlight.green()) <= 16 &&
                 qAbs(picked_background.blue() - highlight.blue()) <= 16,
             qPrintable(picked_background.name() + QStringLiteral(" is no shade of ") + highlight.name()));
    QCOMPARE(list->palette().color(QPalette::Highlight), highlight);
    QCOMPARE(list->palette().color(QPalette::HighlightedText), desktop.color(QPalette::HighlightedText));

    // Disabled text is greyed halfway towards its background.
    QCOMPARE(Get(ControlId::ReadMeBox)->palette().color(QPalette::Disabled, QPalette::Text),
             QColor(128, 128, 128));
    // Halfway from black to the window's 224 is 112. Halfway to the read-me box's 255 is 127.5,
    // which rounds to 128.
    QCOMPARE(Get(ControlId::ReleaseLabel)->palette().color(QPalette::Disabled, QPalette::WindowText),
             QColor(112, 112, 112));
  }

  // With a high-contrast theme the window takes the desktop's palette
  // throughout where it is high contrast itself, and its own black on white
  // where it is not; it gives both back to the described colours when the
  // theme goes. The legend keeps its swatches.
  void highContrastThemeTakesHighContrastColours_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QPalette>("shown");
    QTest::newRow("high-contrast desktop") << HighContrastDesktopPalette() << HighContrastDesktopPalette();
    QTest::newRow("dark desktop, highlight 4.2 to 1") << DarkPalette() << BlackOnWhite();
    QTest::newRow("Qt's own light palette") << QGuiApplication::palette() << BlackOnWhite();
  }

  void highContrastThemeTakesHighContrastColours() {
    QFETCH(QPalette, desktop);
    QFETCH(QPalette, shown);
    const DesktopPaletteForTest palette(desktop, window_.get());
    const auto field = [this](ControlId id) {
      QWidget* w = Get(id);
      return PixelOf(w, {w->width() - 30, w->height() - 6});
    };
    QWidget* legend = Get(ControlId::Legend);
    // A square of 40 pixels in the middle of the legend, at (34, 101) in a label of 109 by 243.
    const QRect legend_middle(legend->width() / 2 - 20, legend->height() / 2 - 20, 40, 40);
    // Taken before the first theme is named, so the loop compares the legend under each theme with
    // this one picture.
    const QImage swatches = Grab(legend, legend_middle);
    // Declared after the palette and so destroyed before it. The earlier GTK_THEME is back when
    // the palette's destructor sends the window its last announcement.
    const ThemeForTest theme;
    // The order leads into high contrast and out again, so leftovers of one theme show up under
    // the next. The last name is empty: the variable is then set, but to nothing.
    for (const char* name : {"HighContrast", "Adwaita", "HighContrastInverse", ""}) {
      theme.Set(name);
      Announce(QEvent::ApplicationPaletteChange);
      // The expected colours follow this function's answer for each name, so the loop tests how
      // the window changes its colours, not how a name is judged.
      const bool high_contrast = IsHighContrastThemeName(name);
      QCOMPARE(field(ControlId::NameBox), high_contrast ? shown.color(QPalette::Base) : QColor(64, 64, 64));
      // Without high contrast white is expected on each desktop. The high-contrast one has black
      // highlighted text, which does not read on the grey and so gives way to white.
      QCOMPARE(NameBox()->palette().color(QPalette::Text),
               high_contrast ? shown.color(QPalette::Text) : QColor(255, 255, 255));
      QCOMPARE(field(ControlId::ColorChooser),
               high_contrast ? shown.color(QPalette::Base) : QColor(64, 64, 64));
      QCOMPARE(PixelOf(window_.get(), {462, 275}),
               high_contrast ? shown.color(QPalette::Window) : QColor(224, 224, 224));
      QCOMPARE(Get(ControlId::NameFrame)->palette().color(QPalette::WindowText),
               high_contrast ? shown.color(QPalette::WindowText) : QColor(0, 0, 0));
      QVERIFY2(Grab(legend, legend_middle) == swatches, name);
    }
  }

  // Under high contrast every text the window shows reads at least 7 to 1
  // against what it stands on, measured from the pixels: captions, the
  // typed and selected name, the chooser and its list, the buttons, and the
  // read-me text and release label, disabled but there to be read.
  void underHighContrastEveryTextReadsSevenToOne_data() { highContrastThemeTakesHighContrastColours_data(); }

  // The rows are those of the test before. Their "shown" column is not fetched, since the contrast
  // is measured from the pixels whatever palette they come from.
  void underHighContrastEveryTextReadsSevenToOne() {
    QFETCH(QPalette, desktop);
    const DesktopPaletteForTest palette(desktop, window_.get());
    const ThemeForTest theme;
    theme.Set("HighContrast");
    // The palette's constructor announced its change before the theme was named, so the window
    // needs a second announcement to take the theme into account.
    Announce(QEvent::ApplicationPaletteChange);
    NameBox()->setFocus();
    QTest::keyClicks(NameBox(), QStringLiteral("Bob WMW"));
    struct Part {
      QString what;
      QImage shown;
    };
    std::vector<Part> parts{{"typed name", Inner(NameBox())},
                            {"chooser's text", Inner(Chooser()->lineEdit())}};
    // Follows the grab of the typed name, which has to show it unselected. The strip grabbed next
    // is 102 pixels wide: 305 less 3 on the left and 200 on the right.
    NameBox()->setSelection(0, 3);
    parts.push_back({"selected name", Grab(NameBox(), NameBox()->rect().adjusted(3, 3, -200, -3))});
    for (ControlId id : {ControlId::NameFrame, ControlId::ReadMeFrame, ControlId::LegendFrame}) {
      auto* frame = qobject_cast<QGroupBox*>(Get(id));
      const QFontMetrics metrics(frame->font());
      parts.push_back(
          {ui::Describe(id).name.data(),
           Grab(frame, QRect(0, 0, metrics.horizontalAdvance(frame->title()) + 16, metrics.height()))});
    }
    for (ControlId id : {ControlId::AddButton, ControlId::CopyNameButton, ControlId::ReleaseLabel})
      parts.push_back({ui::Describe(id).name.data(), Inner(Get(id))});
    QWidget* read_me = Get(ControlId::ReadMeBox);
    // Enabled widgets would draw from another colour group, and the parts would then say nothing
    // about how disabled text reads.
    QVERIFY(!read_me->isEnabled() && !Get(ControlId::ReleaseLabel)->isEnabled());
    // Forty rows from the top hold the first lines of the text. Starting 4 pixels in leaves the
    // box's frame out.
    parts.push_back({"read-me text", Grab(read_me, QRect(4, 4, read_me->width() - 8, 40))});
    Chooser()->showPopup();
    QAbstractItemView* list = Chooser()->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    parts.push_back({"a row of the list", Grab(list, list->visualRect(list->model()->index(3, 0)))});
    parts.push_back({"the picked row", Grab(list, list->visualRect(list->model()->index(0, 0)))});
    Chooser()->hidePopup();

    for (const auto& part : parts) {
      // The background is found from the pixels because it differs from part to part: the picked
      // row, for one, stands on the highlight colour.
      const QColor background = MostCommonColorIn(part.shown);
      const QColor text = TextColorIn(part.shown, background);
      const double contrast = ui::ContrastRatio(ToRgb(text), ToRgb(background));
      QVERIFY2(contrast >= kHighContrast, qPrintable(QStringLiteral("%1: %2 on %3 is %4 to 1")
                                                         .arg(part.what, text.name(), background.name())
                                                         .arg(contrast)));
    }
  }

  // Where the window draws its own title bar (natively on a Wayland
  // compositor that draws no frames): the bar on top, as wide as the
  // window and taller than a line of its text, with the title and one
  // button, Close, which takes no focus; the described client area below
  // it, unchanged; Close closes the window.
  void ownTitleBarHoldsTitleAndCloseAboveTheClientArea() {
    MainWindow framed(clipboard_, TitleBarBy::Window);
    framed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&framed));
    auto* bar = framed.findChild<TitleBar*>();
    QVERIFY(bar != nullptr);
    const int top = bar->height();
    QVERIFY(top > bar->fontMetrics().height());
    QCOMPARE(bar->geometry(), QRect(0, 0, 465, top));
    QCOMPARE(framed.minimumSize(), QSize(465, 278 + top));
    QCOMPARE(framed.maximumSize(), QSize(465, 278 + top));
    for (const auto& c : ui::MainForm().controls) {
      const QRect plain = Get(c.id)->geometry();
      QCOMPARE(framed.Control(c.id)->geometry(), c.parent ? plain : plain.translated(0, top));
    }
    // Pixel for pixel but for the focus, which is in one window only.
    const QImage own = Grab(&framed, QRect(0, top, 465, 278));
    const QImage plain = Grab(window_.get(), QRect(0, 0, 465, 278));
    const qreal ratio = own.devicePixelRatio();
    QWidget* name_box = Get(ControlId::NameBox);
    const QRect ring =
        QRect(name_box->mapTo(window_.get(), QPoint(0, 0)), name_box->size()).adjusted(-2, -2, 2, 2);
    QCOMPARE(own.size(), plain.size());
    for (int y = 0; y < own.height(); ++y)
      for (int x = 0; x < own.width(); ++x)
        if (!ring.contains(QPoint(x, y) / ratio) && own.pixelColor(x, y) != plain.pixelColor(x, y))
          QFAIL(qPrintable(QStringLiteral("client pixel %1,%2 differs under the title bar").arg(x).arg(y)));

    const QList<QAbstractButton*> buttons = bar->findChildren<QAbstractButton*>();
    QCOMPARE(buttons.size(), 1);
    QAbstractButton* close = buttons.front();
    QCOMPARE(close->accessibleName(), QStringLiteral("Close"));
    QCOMPARE(close->focusPolicy(), Qt::NoFocus);
    QCOMPARE(close->geometry(), QRect(465 - top, 0, top, top));
    const QList<QLabel*> labels = bar->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front()->text(), framed.windowTitle());
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(!framed.isVisible());
  }

  // The bar in the desktop's colours, as every other window's, its title
  // legible on them; under high contrast, at least 7 to 1.
  void ownTitleBarFollowsTheDesktopAndHighContrast_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QByteArray>("theme");
    QTest::newRow("Qt's own light palette") << QGuiApplication::palette() << QByteArray();
    QTest::newRow("dark desktop") << DarkPalette() << QByteArray();
    QTest::newRow("high contrast") << QGuiApplication::palette() << QByteArray("HighContrast");
    QTest::newRow("high-contrast desktop")
        << HighContrastDesktopPalette() << QByteArray("HighContrastInverse");
  }

  void ownTitleBarFollowsTheDesktopAndHighContrast() {
    QFETCH(QPalette, desktop);
    QFETCH(QByteArray, theme);
    MainWindow framed(clipboard_, TitleBarBy::Window);
    framed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&framed));
    const ThemeForTest high_contrast;
    if (!theme.isEmpty()) high_contrast.Set(theme.constData());
    const DesktopPaletteForTest palette(desktop, &framed);
    auto* bar = framed.findChild<TitleBar*>();
    QVERIFY(bar != nullptr);
    const QImage shown = Grab(bar, QRect(0, 0, bar->width() / 2, bar->height()));
    const QColor background = MostCommonColorIn(shown);
    const QColor text = TextColorIn(shown, background);
    if (theme.isEmpty()) QCOMPARE(background, desktop.color(QPalette::Window));
    const double contrast = ui::ContrastRatio(ToRgb(text), ToRgb(background));
    const double least = theme.isEmpty() ? ui::kLegibleContrast : kHighContrast;
    QVERIFY2(contrast >= least, qPrintable(QStringLiteral("the title, %1 on %2, reads %3 to 1")
                                               .arg(text.name(), background.name())
                                               .arg(contrast)));
  }

  void defaultFontFollowsTheDesktop() {
    const QFont before = QApplication::font();
    QFont changed = before;
    changed.setPointSizeF(before.pointSizeF() + 3);
    QApplication::setFont(changed);
    Announce(QEvent::ApplicationFontChange);
    const qreal on_copy_name = Get(ControlId::CopyNameButton)->font().pointSizeF();
    const qreal on_add = Get(ControlId::AddButton)->font().pointSizeF();
    // The font belongs to the whole application and a failing comparison returns at once, so it is
    // put back before the comparisons, which use the sizes read out above.
    QApplication::setFont(before);
    QCOMPARE(on_copy_name, before.pointSizeF() + 3);
    QCOMPARE(on_add, 8.25);  // a described font stays
  }

  void chooserListsTheThirtyColoursAndTypingAddsNone() {
    QComboBox* combo = Chooser();
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), 30);
    const auto table = ColorTable();
    for (int i = 0; i < 30; ++i)
      QCOMPARE(combo->itemText(i), ToQString(table[static_cast<std::size_t>(i)].label));
    QCOMPARE(combo->currentIndex(), 0);
    combo->setFocus();
    // Selected text is replaced by the first key typed. Otherwise the new label would be added to
    // the one already there.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, QStringLiteral("31. Teal"));
    // An editable combo box by default adds the typed text to its list on Return, so this key
    // would give a 31st entry if the window left that policy alone.
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->count(), 30);
    QCOMPARE(combo->currentText(), QStringLiteral("31. Teal"));
  }

  void chooserOpensTenRowsTall() {
    QComboBox* combo = Chooser();
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const int row = list->sizeHintForRow(0);
    QVERIFY(row > 0);
    // Whole-number division counts the complete rows, so a remainder of less than one row does not
    // matter.
    QCOMPARE(list->viewport()->height() / row, ui::kChooserVisibleRows);
    combo->hidePopup();
  }

  // The open list shows every label whole, however narrow the field: it is
  // as wide as the longest label in the list's font, with the rows' text
  // margins, beside the scroll bar. The field keeps its described width.
  void chooserListIsAsWideAsItsLongestLabel() {
    QComboBox* combo = Chooser();
    // The described edges, 145 less 24. The comparison is repeated once the list has been open, to
    // show that the wide list did not stretch the field.
    QCOMPARE(combo->width(), 121);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // The widths below are measured in this font, and they apply to the field's labels only if the
    // list uses the same one.
    QCOMPARE(list->font(), combo->font());
    const QFontMetrics metrics(list->font());
    int longest = 0;
    QString longest_label;
    for (int i = 0; i < combo->count(); ++i) {
      const int width = metrics.horizontalAdvance(combo->itemText(i));
      if (width > longest) {
        longest = width;
        longest_label = combo->itemText(i);
      }
    }
    // Pins down the label the rest relies on: number 26 is row 25, counted from 0, whose rectangle
    // is read below. If the table or the font changes, this fails before the widths do.
    QCOMPARE(longest_label, QStringLiteral("26. Ash Yellow Grey"));
    // A row's text stands inside its focus frame's margin and one pixel more
    // on each side.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int row_width = list->visualRect(list->model()->index(25, 0)).width();
    QVERIFY2(row_width >= longest + margins && list->viewport()->width() >= longest + margins,
             qPrintable(QStringLiteral("rows %1 and viewport %2 wide for a label of %3")
                            .arg(row_width)
                            .arg(list->viewport()->width())
                            .arg(longest)));
    // And no wider than the label needs, beside the scroll bar.
    QVERIFY(list->verticalScrollBar()->isVisible());
    // Up to 8 pixels of slack are allowed over the label and its margins.
    QVERIFY2(list->viewport()->width() <= longest + margins + 8,
             qPrintable(QString::number(list->viewport()->width())));
    combo->hidePopup();
    QCOMPARE(combo->width(), 121);
  }

  void nameBoxTakesFifteenUnits() {
    NameBox()->setFocus();
    // Twenty letters are typed and the first fifteen stay, a to o. The rest are dropped and do not
    // push out earlier ones.
    QTest::keyClicks(NameBox(), QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(NameBox()->text(), QStringLiteral("abcdefghijklmno"));
  }

  // Every way text comes in, with a surrogate pair where the limit falls.
  void nameBoxKeepsWholeCharactersWithinTheLimit_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("way");  // typed, pasted, set, accessible
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret_after");
    // One character outside the Basic Multilingual Plane and so two UTF-16 units, the unit in
    // which the limit of 15 is counted.
    const QString grin = QString::fromUtf16(u"\U0001F600");
    const QString a13 = QStringLiteral("abcdefghijklm");
    const QString a14 = QStringLiteral("abcdefghijklmn");
    QTest::newRow("typed pair, two units free") << a13 << 13 << "typed" << grin << a13 + grin << 15;
    // 14 units and 2 more would make 16. Half the pair would fit, but half a character is no text,
    // so nothing is inserted and the caret stays.
    QTest::newRow("typed pair, one unit free") << a14 << 14 << "typed" << grin << a14 << 14;
    QTest::newRow("typed pair in the middle of 14") << a14 << 3 << "typed" << grin << a14 << 3;
    // With 13 units taken, x makes 14 and the pair would need 16, so the insertion ends there. The
    // y is dropped too, although it would fit, because what is kept is the start of the pasted
    // text.
    QTest::newRow("pasted across the limit") << a13 << 13 << "pasted"
                                             << "x" + grin + "y" << a13 + "x" << 14;
    // What already stands after the caret is kept and counts towards the limit: 13 units and x
    // make 14, so the pair has no room. The caret ends behind the x, at 3.
    QTest::newRow("pasted in the middle") << a13 << 2 << "pasted"
                                          << "x" + grin << "abx" + a13.mid(2) << 3;
    QTest::newRow("set, 20 units") << QString() << 0 << "set" << QStringLiteral("abcdefghijklmnopqrst")
                                   << QStringLiteral("abcdefghijklmno") << 15;
    // Cutting plainly at 15 units would split the pair, so the text ends one unit earlier, at 14.
    QTest::newRow("set, pair across the limit")
        << QString() << 0 << "set" << a14 + grin + "xyzw" << a14 << 14;
    QTest::newRow("by the accessibility interface")
        << QString() << 0 << "accessible" << a14 + grin + "xyzw" << a14 << 14;
  }

  void nameBoxKeepsWholeCharactersWithinTheLimit() {
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(int, caret_after);
    QLineEdit* box = NameBox();
    box->setFocus();
    box->setText(before);
    // Has to follow setText, which moves the caret to the end.
    box->setCursorPosition(caret);
    if (way == "typed") {
      // As a keyboard or an input method delivers a character outside the
      // Basic Multilingual Plane: one key event with both halves.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
      QApplication::sendEvent(box, &press);
    } else if (way == "pasted") {
      QGuiApplication::clipboard()->setText(text);
      // Goes through the real clipboard and the edit's own shortcut, so the limit is tested on the
      // path a user's paste takes.
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "set") {
      box->setText(text);
    } else {
      // Qt owns the interface and keeps it for the widget, so the test does not delete it.
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
      QVERIFY(accessible != nullptr);
      accessible->setText(QAccessible::Value, text);
    }
    QCOMPARE(box->text(), after);
    QCOMPARE(box->cursorPosition(), caret_after);
  }

  void nameBoxDeletesTheWordBeforeTheCaretOnControlBackspace() {
    NameBox()->setFocus();
    NameBox()->setText(QStringLiteral("Bob Smith"));
    QTest::keyClick(NameBox(), Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(NameBox()->text(), QStringLiteral("Bob "));
    QVERIFY(!NameBox()->text().contains(QChar(0x7F)));
  }

  void focusStartsInTheNameBoxAndTabCyclesByTabIndex() {
    QVERIFY(NameBox()->hasFocus());
    // The chooser comes a second time at the end to show that the order closes into a ring after
    // the name box.
    for (ControlId id : {ControlId::ColorChooser, ControlId::AddButton, ControlId::CopyNameButton,
                         ControlId::NameBox, ControlId::ColorChooser}) {
      // The key goes to whatever has the focus at that moment, which each Tab moves on.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY2(Get(id)->hasFocus(), ui::Describe(id).name.data());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY2(NameBox()->hasFocus(), "Shift+Tab goes back");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY2(Get(ControlId::CopyNameButton)->hasFocus(), "and round");
    for (const auto& c : ui::MainForm().controls) {
      const bool stop = c.id == ControlId::NameBox || c.id == ControlId::ColorChooser ||
                        c.id == ControlId::AddButton || c.id == ControlId::CopyNameButton;
      // Walks the whole form, so a control that newly accepts the focus, or one of the four stops
      // that no longer does, is noticed.
      QCOMPARE(Get(c.id)->focusPolicy() == Qt::NoFocus, !stop);
    }
  }

  void enterAndEscapeClickNeitherButton() {
    NameBox()->setText(QStringLiteral("Bob"));
    // Differs from the name, so a click on Copy Name would show in the clipboard, while a click on
    // Add would show as a code appended to the name.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    for (ControlId id :
         {ControlId::NameBox, ControlId::ColorChooser, ControlId::AddButton, ControlId::CopyNameButton}) {
      Get(id)->setFocus();
      for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(QApplication::focusWidget(), key);
      QCOMPARE(NameBox()->text(), QStringLiteral("Bob"));
      QCOMPARE(ClipboardText(), QStringLiteral("untouched"));
      QVERIFY(window_->isVisible());
    }
    for (ControlId id : {ControlId::AddButton, ControlId::CopyNameButton}) {
      auto* button = qobject_cast<QPushButton*>(Get(id));
      // An auto-default button takes Enter when its window is a dialog. Both flags must be off for
      // the keys above to stay without effect.
      QVERIFY(!button->autoDefault() && !button->isDefault());
    }
  }

  void addAndCopyNameByClicks() {
    NameBox()->setText(QStringLiteral("Bob"));
    Chooser()->setEditText(QStringLiteral("02. Bright Red"));
    Click(ControlId::AddButton);
    Click(ControlId::AddButton);
    QCOMPARE(NameBox()->text(), QStringLiteral("Bob\u0002\u0002"));
    // The last of the 30 entries gives the code 0x1F, not 30, so a code is not simply the entry's
    // position plus one.
    Chooser()->setCurrentIndex(29);  // picked from the list
    Click(ControlId::AddButton);
    QCOMPARE(NameBox()->text(), QStringLiteral("Bob\u0002\u0002\u001F"));
    // A text that is not exactly one of the labels, even if only its case differs, stands for no
    // colour, and Add leaves the name alone.
    for (const char* no_colour : {"02. bright red", "09. Grey"}) {
      Chooser()->setEditText(QString(no_colour));
      Click(ControlId::AddButton);
      QCOMPARE(NameBox()->text(), QStringLiteral("Bob\u0002\u0002\u001F"));
    }

    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    Click(ControlId::CopyNameButton);
    QCOMPARE(ClipboardText(), QStringLiteral("Bob\u0002\u0002\u001F"));
    QCOMPARE(NameBox()->text(), QStringLiteral("Bob\u0002\u0002\u001F"));

    // An empty name is copied as well: the clipboard loses the earlier name instead of keeping it.
    NameBox()->setText(QString());
    Click(ControlId::CopyNameButton);
    QCOMPARE(ClipboardText(), QString());
  }

  // Each code added shows as a mark the width of a space, where the line
  // edit would show the space alone; the name keeps the codes, and the
  // caret and Backspace step over a code as over one character.
  void colourCodesShowAsMarks() {
    NameBox()->setText(QStringLiteral("Hero"));
    Chooser()->setEditText(QStringLiteral("06. Pink"));
    for (int i = 0; i < 4; ++i) Click(ControlId::AddButton);
    QCOMPARE(NameBox()->text(), QStringLiteral("Hero\u0006\u0006\u0006\u0006"));
    NameBox()->setFocus();
    NameBox()->setCursorPosition(0);  // the caret away from the codes
    const QImage with_codes = Inner(NameBox());
    NameBox()->setText(QStringLiteral("Hero    "));
    NameBox()->setCursorPosition(0);
    const QImage with_spaces = Inner(NameBox());
    const QColor field(64, 64, 64);
    // Where the codes show something the spaces do not: from the first
    // such column to the last, not wider than the four spaces.
    int first = -1, last = -1;
    for (int x = 0; x < with_codes.width(); ++x)
      for (int y = 0; y < with_codes.height(); ++y)
        if (with_codes.pixelColor(x, y) != with_spaces.pixelColor(x, y)) {
          if (first < 0) first = x;
          last = x;
        }
    QVERIFY(first >= 0);
    const qreal ratio = with_codes.devicePixelRatio();
    const QFontMetrics metrics(NameBox()->font());
    QVERIFY2(last - first + 1 <= qRound(4 * metrics.horizontalAdvance(QLatin1Char(' ')) * ratio),
             qPrintable(QStringLiteral("%1 to %2").arg(first).arg(last)));
    // Four boxes, each with the field showing inside it: across the middle
    // of the marks, runs of the field under a box's top edge.
    int y_top = -1;
    for (int y = 0; y < with_codes.height() && y_top < 0; ++y)
      if (with_codes.pixelColor(first, y) != with_spaces.pixelColor(first, y)) y_top = y;
    const int y_middle = y_top + qRound(metrics.capHeight() * ratio / 2);
    const auto inside = [&](int x) {
      return with_codes.pixelColor(x, y_middle) == field && with_codes.pixelColor(x, y_top) != field;
    };
    int holes = 0;
    for (int x = first + 1; x < last; ++x) holes += inside(x) && !inside(x - 1);
    QCOMPARE(holes, 4);
    // Parted from each other where a space is wide enough to spare a pixel:
    // along the top edges, four runs of ink with the field between them.
    if (metrics.horizontalAdvance(QLatin1Char(' ')) * ratio >= 5) {
      int edges = 0;
      for (int x = first; x <= last; ++x)
        edges += with_codes.pixelColor(x, y_top) != field &&
                 (x == first || with_codes.pixelColor(x - 1, y_top) == field);
      QCOMPARE(edges, 4);
    }
    // Drawn in the text's colour, which reads on the field.
    const QColor ink = TextColorIn(with_codes, field);
    QVERIFY(ui::ContrastRatio(ToRgb(ink), ToRgb(field)) >= ui::kLegibleContrast);

    NameBox()->setText(QStringLiteral("Hero\u0006\u0006\u0006\u0006"));
    QTest::keyClick(NameBox(), Qt::Key_End);
    QTest::keyClick(NameBox(), Qt::Key_Left);
    QCOMPARE(NameBox()->cursorPosition(), 7);
    QTest::keyClick(NameBox(), Qt::Key_End);
    QTest::keyClick(NameBox(), Qt::Key_Backspace);
    QCOMPARE(NameBox()->text(), QStringLiteral("Hero\u0006\u0006\u0006"));
    if (qEnvironmentVariableIsSet("KESTRUNE_TEST_SAVE"))
      with_codes.save(qEnvironmentVariable("KESTRUNE_TEST_SAVE"));
  }

  void addStopsAtFifteenUnits() {
    NameBox()->setText(QStringLiteral("abcdefghijklmn"));
    Chooser()->setEditText(QStringLiteral("05. Bright Blue"));
    Click(ControlId::AddButton);
    // The first click fills the fifteenth unit, and the second finds no room and changes nothing.
    Click(ControlId::AddButton);
    QCOMPARE(NameBox()->text(), QStringLiteral("abcdefghijklmn\u0005"));
  }

  // Told in a critical box titled like the window; where the window draws
  // its own title bar (Qt's frame off for every window), the box has one
  // too: its title and one button, close, which answers the box as Escape
  // does, above the box's own content. Elsewhere the box is Qt's alone.
  void aRefusedClipboardIsReportedAndTheProgramGoesOn_data() {
    QTest::addColumn<TitleBarBy>("title_bar");
    QTest::newRow("framed by the desktop") << TitleBarBy::Desktop;
    QTest::newRow("the window's own title bar") << TitleBarBy::Window;
  }

  void aRefusedClipboardIsReportedAndTheProgramGoesOn() {
    QFETCH(TitleBarBy, title_bar);
    testing::FakeSystem system;
    system.failing_step = testing::Step::SetText;
    testing::FakeClipboard refusing(system);
    MainWindow window(refusing, title_bar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* name_box = qobject_cast<QLineEdit*>(window.Control(ControlId::NameBox));
    name_box->setText(QStringLiteral("Bob"));

    MessageBoxCatcher catcher;
    catcher.Arm();
    QTest::mouseClick(window.Control(ControlId::CopyNameButton), Qt::LeftButton);
    QVERIFY(catcher.seen);
    QCOMPARE(catcher.title, QStringLiteral("Kestrune [~] Color Name Maker"));
    QCOMPARE(catcher.icon, QMessageBox::Critical);
    const PlatformError refusal("fake step failed", "refused by the test", 5);
    QCOMPARE(catcher.text, QString::fromStdString(ui::ErrorText(refusal, ui::kAfterFailedOperation)));
    QCOMPARE(catcher.buttons, QStringList{QStringLiteral("OK")});
    if (title_bar == TitleBarBy::Desktop) {
      QVERIFY(!catcher.bar.has_value());
      QCOMPARE(catcher.content_top, 0);
    } else {
      QVERIFY(catcher.bar.has_value());
      const MessageBoxCatcher::Bar& bar = *catcher.bar;
      QCOMPARE(bar.labels, QStringList{catcher.title});
      QCOMPARE(bar.buttons, QStringList{QStringLiteral("Close")});
      QCOMPARE(bar.geometry, QRect(0, 0, catcher.box_width, bar.geometry.height()));
      QVERIFY(bar.geometry.height() > 0);
      QCOMPARE(catcher.content_top, bar.geometry.height());
      QVERIFY2(catcher.content_starts_at >= bar.geometry.height(),
               "the box's own content reaches into its title bar");
      QVERIFY(catcher.closed_with_the_bar);
      QCOMPARE(catcher.answer, QMessageBox::Ok);
    }
    QCOMPARE(name_box->text(), QStringLiteral("Bob"));
    QVERIFY(!system.clipboard.has_value());

    QTest::mouseClick(window.Control(ControlId::AddButton), Qt::LeftButton);
    QCOMPARE(name_box->text(), QStringLiteral("Bob\u0001"));
    QVERIFY(window.isVisible());
  }

  void legendShowsTheCoreDrawingPixelForPixel() {
    auto* label = qobject_cast<QLabel*>(Get(ControlId::Legend));
    QVERIFY(label != nullptr);
    const qreal ratio = label->devicePixelRatioF();
    // A run that sets this variable insists on its ratio, so a scale setting that had no effect
    // fails here instead of passing at ratio 1.
    if (const QString asked = qEnvironmentVariable("KESTRUNE_TEST_DEVICE_PIXEL_RATIO"); !asked.isEmpty())
      QCOMPARE(ratio, asked.toDouble());
    // The picture fills its place in device pixels, at a whole ratio as a
    // block of ratio x ratio device pixels for each of its pixels.
    const QImage shown = label->pixmap().toImage();
    // toSize rounds to the nearest whole pixel: the label of 109 by 243 becomes 136 by 304 at
    // 1.25, from 136.25 and 303.75.
    const QSize place = (QSizeF(label->size()) * ratio).toSize();
    QCOMPARE(shown.size(), place);
    const Image legend = DrawColorLegend();
    // At a fractional ratio the blocks are not all of one size, so dividing by the scale would not
    // find the right source pixel. LegendTest covers those ratios.
    if (ratio == std::floor(ratio)) {
      const int scale = static_cast<int>(ratio);
      for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
          // Whole-number division maps a block back to its pixel: at scale 2, columns 6 and 7 both
          // come from column 3.
          const Rgb want = legend.At(x / scale, y / scale);
          if (shown.pixelColor(x, y) != QColor(want.r, want.g, want.b))
            QFAIL(qPrintable(QStringLiteral("legend pixel %1,%2 differs").arg(x).arg(y)));
        }
      }
    }
    // On the screen too, at any ratio: the same pixels, one to one in
    // device pixels (never smoothed).
    const QImage on_screen = label->grab().toImage();
    QCOMPARE(on_screen.size(), place);
    for (int y = 0; y < on_screen.height(); ++y) {
      for (int x = 0; x < on_screen.width(); ++x) {
        if (on_screen.pixelColor(x, y) != shown.pixelColor(x, y))
          QFAIL(qPrintable(QStringLiteral("shown pixel %1,%2 is %3, not %4")
                               .arg(x)
                               .arg(y)
                               .arg(on_screen.pixelColor(x, y).name(), shown.pixelColor(x, y).name())));
      }
    }
  }
};

}  // namespace kestrune::qt

// Makes the main function with a QApplication, which widgets need. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(kestrune::qt::MainWindowTest)
#include "main_window_test.moc"
