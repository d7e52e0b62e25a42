// The window with Qt Widgets, in device-independent pixels (96 to the inch):
// what it holds, where, in which font and colour, and how it answers the
// keyboard and the mouse.
#include "main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "color_table.h"
#include "error_text.h"
#include "fake_controls.h"
#include "form_description.h"
#include "legend_image.h"
#include "legend_pixmap.h"
#include "qt_name_controls.h"
#include "readme_text.h"

namespace kestrune::qt {
namespace {

using ui::ControlId;

QRect Ltrb(int left, int top, int right, int bottom) {
  return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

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
  const QImage image = w->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  return image.pixelColor(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)));
}

QString Clipboard() {
  return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

// Closes the next message box to appear, keeping what it said.
struct MessageBoxCatcher {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool seen = false;

  void Arm() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen = true;
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->done(QMessageBox::Ok);
      timer->deleteLater();
    });
    timer->start(10);
  }
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  QWidget* Get(ControlId id) const { return window_->Control(id); }
  QLineEdit* NameBox() const { return qobject_cast<QLineEdit*>(Get(ControlId::NameBox)); }
  QComboBox* Chooser() const { return qobject_cast<QComboBox*>(Get(ControlId::ColorChooser)); }
  void Click(ControlId id) { QTest::mouseClick(Get(id), Qt::LeftButton); }
  // What the running event loop tells every widget when the desktop's
  // palette or font changes.
  void Announce(QEvent::Type change) {
    QEvent announced(change);
    QCoreApplication::sendEvent(window_.get(), &announced);
  }

  SystemClipboard clipboard_;
  std::unique_ptr<MainWindow> window_;

 private slots:
  void init() {
    window_ = std::make_unique<MainWindow>(clipboard_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void windowHasTitleIconFixedSizeAndBackground() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Kestrune [~] Color Name Maker"));
    QCOMPARE(window_->size(), QSize(465, 278));
    QCOMPARE(window_->minimumSize(), QSize(465, 278));
    QCOMPARE(window_->maximumSize(), QSize(465, 278));
    QCOMPARE(window_->palette().color(QPalette::Window), QColor(224, 224, 224));
    QCOMPARE(PixelOf(window_.get(), {462, 275}), QColor(224, 224, 224));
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
    auto row = [](ControlId id, const char* kind, QRect rect, const char* text, const char* face, bool bold,
                  bool italic, bool enabled) {
      QTest::newRow(ui::Describe(id).name.data())
          << id << QString(kind) << rect << QString(text) << QString(face) << bold << italic << enabled;
    };
    using enum ControlId;
    row(ReadMeFrame, "QGroupBox", Ltrb(8, 104, 329, 273), "ReadMe.txt", "Verdana", true, true, true);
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
    QCOMPARE(font.family(), face.isEmpty() ? expected_default.family() : face);
    QCOMPARE(font.pointSizeF(), face.isEmpty() ? expected_default.pointSizeF() : 8.25);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
  }

  void controlsStackAsDescribedInsideTheirFrames() {
    // Qt keeps a widget's children bottom first.
    QList<QWidget*> top_level = window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QList<QWidget*> bottom_first{Get(ControlId::ReleaseLabel), Get(ControlId::NameFrame),
                                       Get(ControlId::ChooserFrame), Get(ControlId::LegendFrame),
                                       Get(ControlId::ReadMeFrame)};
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
    QCOMPARE(box->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(box->document()->blockCount(), text.count(QStringLiteral("\r\n")) + 1);
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(box->wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
  }

  void coloursAreTheDescribedOnes() {
    const QColor caption_text = QGuiApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    for (ControlId id : {ControlId::NameBox, ControlId::ColorChooser}) {
      QWidget* w = Get(id);
      QCOMPARE(w->palette().color(QPalette::Base), QColor(64, 64, 64));
      QCOMPARE(w->palette().color(QPalette::Inactive, QPalette::Text), caption_text);
      QCOMPARE(PixelOf(w, {w->width() - 30, w->height() - 6}), QColor(64, 64, 64));
    }
    QWidget* read_me = Get(ControlId::ReadMeBox);
    QCOMPARE(read_me->palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(PixelOf(read_me, {read_me->width() - 10, read_me->height() - 10}), QColor(255, 255, 255));
    for (ControlId id :
         {ControlId::NameFrame, ControlId::ChooserFrame, ControlId::ReadMeFrame, ControlId::LegendFrame}) {
      QVERIFY(Get(id)->autoFillBackground());
      QCOMPARE(Get(id)->palette().color(QPalette::Window), QColor(224, 224, 224));
    }
  }

  void captionTextColourFollowsTheDesktop() {
    QCOMPARE(SystemColorRole(ui::SystemColor::CaptionText), QPalette::HighlightedText);
    const QPalette before = QGuiApplication::palette();
    QPalette changed = before;
    changed.setColor(QPalette::HighlightedText, QColor(1, 2, 3));
    QApplication::setPalette(changed);
    Announce(QEvent::ApplicationPaletteChange);
    const QColor in_name_box = NameBox()->palette().color(QPalette::Text);
    const QColor in_chooser = Chooser()->palette().color(QPalette::Text);
    QApplication::setPalette(before);
    QCOMPARE(in_name_box, QColor(1, 2, 3));
    QCOMPARE(in_chooser, QColor(1, 2, 3));
  }

  void defaultFontFollowsTheDesktop() {
    const QFont before = QApplication::font();
    QFont changed = before;
    changed.setPointSizeF(before.pointSizeF() + 3);
    QApplication::setFont(changed);
    Announce(QEvent::ApplicationFontChange);
    const qreal on_copy_name = Get(ControlId::CopyNameButton)->font().pointSizeF();
    const qreal on_add = Get(ControlId::AddButton)->font().pointSizeF();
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
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, QStringLiteral("31. Teal"));
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->count(), 30);
    QCOMPARE(combo->currentText(), QStringLiteral("31. Teal"));
  }

  void nameBoxTakesFifteenUnits() {
    QCOMPARE(NameBox()->maxLength(), 15);
    NameBox()->setFocus();
    QTest::keyClicks(NameBox(), QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(NameBox()->text(), QStringLiteral("abcdefghijklmno"));
  }

  void focusStartsInTheNameBoxAndTabCyclesByTabIndex() {
    QVERIFY(NameBox()->hasFocus());
    for (ControlId id : {ControlId::ColorChooser, ControlId::AddButton, ControlId::CopyNameButton,
                         ControlId::NameBox, ControlId::ColorChooser}) {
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
      QCOMPARE(Get(c.id)->focusPolicy() == Qt::NoFocus, !stop);
    }
  }

  void enterAndEscapeClickNeitherButton() {
    NameBox()->setText(QStringLiteral("Bob"));
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    for (ControlId id :
         {ControlId::NameBox, ControlId::ColorChooser, ControlId::AddButton, ControlId::CopyNameButton}) {
      Get(id)->setFocus();
      for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(QApplication::focusWidget(), key);
      QCOMPARE(NameBox()->text(), QStringLiteral("Bob"));
      QCOMPARE(Clipboard(), QStringLiteral("untouched"));
      QVERIFY(window_->isVisible());
    }
    for (ControlId id : {ControlId::AddButton, ControlId::CopyNameButton}) {
      auto* button = qobject_cast<QPushButton*>(Get(id));
      QVERIFY(!button->autoDefault() && !button->isDefault());
    }
  }

  void addAndCopyNameByClicks() {
    NameBox()->setText(QStringLiteral("Bob"));
    Chooser()->setEditText(QStringLiteral("02. Bright Red"));
    Click(ControlId::AddButton);
    Click(ControlId::AddButton);
    QCOMPARE(NameBox()->text(), QStringLiteral("Bob\u0002\u0002"));
    Chooser()->setCurrentIndex(29);  // picked from the list
    Click(ControlId::AddButton);
    QCOMPARE(NameBox()->text(), QStringLiteral("Bob\u0002\u0002\u001F"));
    for (const char* no_colour : {"02. bright red", "09. Grey"}) {
      Chooser()->setEditText(QString(no_colour));
      Click(ControlId::AddButton);
      QCOMPARE(NameBox()->text(), QStringLiteral("Bob\u0002\u0002\u001F"));
    }

    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    Click(ControlId::CopyNameButton);
    QCOMPARE(Clipboard(), QStringLiteral("Bob\u0002\u0002\u001F"));
    QCOMPARE(NameBox()->text(), QStringLiteral("Bob\u0002\u0002\u001F"));

    NameBox()->setText(QString());
    Click(ControlId::CopyNameButton);
    QCOMPARE(Clipboard(), QString());
  }

  void addStopsAtFifteenUnits() {
    NameBox()->setText(QStringLiteral("abcdefghijklmn"));
    Chooser()->setEditText(QStringLiteral("05. Bright Blue"));
    Click(ControlId::AddButton);
    Click(ControlId::AddButton);
    QCOMPARE(NameBox()->text(), QStringLiteral("abcdefghijklmn\u0005"));
  }

  void aRefusedClipboardIsReportedAndTheProgramGoesOn() {
    testing::FakeSystem system;
    system.failing_step = testing::Step::SetText;
    testing::FakeClipboard refusing(system);
    MainWindow window(refusing);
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
    if (const QString asked = qEnvironmentVariable("KESTRUNE_TEST_DEVICE_PIXEL_RATIO"); !asked.isEmpty())
      QCOMPARE(ratio, asked.toDouble());
    const int scale = LegendScale(ratio);
    const QPixmap pixmap = label->pixmap();
    QCOMPARE(pixmap.devicePixelRatio(), qreal(scale));
    const Image legend = DrawColorLegend();
    const QImage shown = pixmap.toImage();
    QCOMPARE(shown.size(), QSize(legend.width, legend.height) * scale);
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const Rgb want = legend.At(x / scale, y / scale);
        if (shown.pixelColor(x, y) != QColor(want.r, want.g, want.b))
          QFAIL(qPrintable(QStringLiteral("legend pixel %1,%2 differs").arg(x).arg(y)));
      }
    }
  }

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

  void textCrossesBetweenCoreAndQtUnchanged() {
    const std::u16string name = u"B\u0001\u001F\U0001F600\u00F8";
    QCOMPARE(ToU16String(ToQString(name)), name);
    QCOMPARE(ToQString(name).size(), qsizetype(6));
    QLineEdit short_box;
    short_box.setMaxLength(3);
    LineEditNameBox box(short_box);
    box.WriteName(u"ab\u0002");
    QCOMPARE(box.ReadName(), std::u16string(u"ab\u0002"));
    QVERIFY_THROWS_EXCEPTION(PlatformError, box.WriteName(u"abcd"));
  }
};

}  // namespace kestrune::qt

QTEST_MAIN(kestrune::qt::MainWindowTest)
#include "main_window_test.moc"
