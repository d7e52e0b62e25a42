// The name box's own behaviour, in-process on Qt's offscreen platform: text
// from outside taken by the shared rule on every way in, the limit in whole
// characters, and an undo history that clipping and refusing keep.
#include "name_box.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

namespace kestrune::qt {
namespace {

const QString kGrin = QString::fromUtf16(u"\U0001F600");

// Text with lone surrogate halves, which no X clipboard carries.
QString Units(std::u16string_view units) {
  return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

}  // namespace

class NameBoxTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> window_;
  NameBoxEdit* box_ = nullptr;

  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);
  }

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    box_ = new NameBoxEdit(window_.get());
    box_->setGeometry(0, 0, 300, 20);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    box_->setFocus();
  }
  void cleanup() { window_.reset(); }

  // Each way text from outside comes in, with what it holds before and
  // where it goes.
  void textFromOutsideKeepsItsFirstLineWithinTheLimit_data() {
    QTest::addColumn<QString>("way");  // keys, menu, drop, accessible
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    const QString a14 = QStringLiteral("abcdefghijklmn");
    for (const char* way : {"keys", "menu", "drop"}) {
      const auto row = [&](const char* what) -> QTestData& {
        return QTest::newRow(qPrintable(QString("%1, %2").arg(way, what)));
      };
      row("TAB, CR LF") << QString(way) << QString() << 0 << QStringLiteral("a\tb\r\nsecond")
                        << QStringLiteral("ab");
      row("NUL") << QString(way) << QString() << 0 << QString::fromUtf16(u"ab\0cd", 5)
                 << QStringLiteral("ab");
      row("CR alone") << QString(way) << QString() << 0 << QStringLiteral("x\ry\tz") << QStringLiteral("x");
      row("codes kept") << QString(way) << QString() << 0 << QStringLiteral("Bo\u0002b\u001F")
                        << QStringLiteral("Bo\u0002b\u001F");
      row("lone halves") << QString(way) << QString() << 0
                         << Units(
                                u"a\xDE00"
                                u"b\xD83D"
                                u"c")
                         << QStringLiteral("abc");
      row("into the middle, tail kept")
          << QString(way) << QStringLiteral("Bob") << 1 << QStringLiteral("xy\nz") << QStringLiteral("Bxyob");
      row("clipped to the limit") << QString(way) << QString() << 0 << QStringLiteral("abcdefghijklmnopqrst")
                                  << QStringLiteral("abcdefghijklmno");
      row("pair across the limit") << QString(way) << a14.left(13) << 13 << "x" + kGrin << a14.left(13) + "x";
      row("nothing fits") << QString(way) << a14 + "o" << 3 << QStringLiteral("xyz") << a14 + "o";
    }
    QTest::newRow("accessible, CR LF")
        << "accessible" << QStringLiteral("Bob") << 0 << QStringLiteral("a\tb\r\nc") << QStringLiteral("ab");
    QTest::newRow("accessible, lone half and limit")
        << "accessible" << QString() << 0 << Units(u"\xD83D") + a14 + "opq" << a14 + "o";
  }

  void textFromOutsideKeepsItsFirstLineWithinTheLimit() {
    QFETCH(QString, way);
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, text);
    QFETCH(QString, after);
    box_->setText(before);
    box_->setCursorPosition(caret);
    if (way == "keys") {
      Paste(text);
    } else if (way == "menu") {
      QGuiApplication::clipboard()->setText(text);
      // The menu the right button opens; its Paste chosen from the keyboard.
      QTimer::singleShot(0, this, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        for (QAction* action : menu->actions())
          if (action->text().startsWith(QStringLiteral("&Paste"))) action->trigger();
        menu->close();
      });
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box_->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(box_, &event);
      QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    } else if (way == "drop") {
      QMimeData data;
      data.setText(text);
      // Dropped where the caret stands.
      const QPointF at = box_->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center();
      QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box_, &enter);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box_, &drop);
      QVERIFY(drop.isAccepted());
    } else {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box_);
      QVERIFY(accessible != nullptr);
      accessible->setText(QAccessible::Value, text);
    }
    QCOMPARE(box_->text(), after);
  }

  // What undo brings back after a paste that was clipped, a keystroke that
  // was refused, and a paste after typing.
  void undoBringsBackTheTextBefore_data() {
    QTest::addColumn<QString>("steps");  // t:typed  a:Ctrl+A  p:paste  z:Ctrl+Z
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("after_steps");
    QTest::addColumn<QString>("after_undo");
    QTest::newRow("clipped paste over all")
        << "tapz" << QStringList{"Hello", "abcdefghijklmnopqrst"} << "abcdefghijklmno"
        << "Hello";
    QTest::newRow("refused keystroke")
        << "tapt" << QStringList{"Hello", "abcdefghijklmno", "x"} << "abcdefghijklmno"
        << "Hello";
    QTest::newRow("paste after typing") << "tp" << QStringList{"Bob", " Smith"} << "Bob Smith"
                                        << "Bob";
    QTest::newRow("clipped paste after typing")
        << "tp" << QStringList{"Bob", " Smithsonian-Jones"} << "Bob Smithsonian"
        << "Bob";
    QTest::newRow("refused pair, one unit free")
        << "tt" << QStringList{"abcdefghijklmn", kGrin} << "abcdefghijklmn"
        << "";
  }

  void undoBringsBackTheTextBefore() {
    QFETCH(QString, steps);
    QFETCH(QStringList, inputs);
    QFETCH(QString, after_steps);
    QFETCH(QString, after_undo);
    box_->clear();
    qsizetype next = 0;
    for (QChar step : steps) {
      if (step == 't') {
        // As a keyboard delivers a character outside the Basic Multilingual
        // Plane: both halves in one key event.
        for (const QString& character : [&] {
               QStringList each;
               const QString typed = inputs[next++];
               for (qsizetype i = 0; i < typed.size(); ++i)
                 each << (typed[i].isHighSurrogate() ? typed.mid(i++, 2) : typed.mid(i, 1));
               return each;
             }()) {
          QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
          QApplication::sendEvent(box_, &press);
        }
      } else if (step == 'a') {
        QTest::keyClick(box_, Qt::Key_A, Qt::ControlModifier);
      } else if (step == 'p') {
        Paste(inputs[next++]);
      }
    }
    QCOMPARE(box_->text(), after_steps);
    QVERIFY(box_->isUndoAvailable());
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box_->text(), after_undo);
  }
};

}  // namespace kestrune::qt

QTEST_MAIN(kestrune::qt::NameBoxTest)
#include "name_box_test.moc"
