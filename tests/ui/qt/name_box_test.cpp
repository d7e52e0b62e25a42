// The name box's own behaviour, in-process on Qt's offscreen platform: text
// from outside taken by the shared rule on every way in, the limit in whole
// characters, and an undo history that clipping and refusing keep.
#include "ui/qt/name_box.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

namespace kestrune::qt {
namespace {

// One character of two UTF-16 units, a high and a low half, so it takes two of the name's 15
// units.
const QString kGrin = QString::fromUtf16(u"\U0001F600");

// Text with lone surrogate halves, which no X clipboard carries.
QString Units(std::u16string_view units) {
  // The length comes from the view, so a NUL among the units would not end the text early.
  return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

}  // namespace

class NameBoxTest : public QObject {
  Q_OBJECT

 private:
  // Owns the window and, through Qt's parent and child rule, the box in it. box_ only borrows, and
  // dangles from cleanup until the next init.
  std::unique_ptr<QWidget> window_;
  NameBoxEdit* box_ = nullptr;

  // Goes through the real clipboard and Ctrl+V, so the box's own key handling is tested. The box
  // must have the focus, which init sees to.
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
    // A failure here ends init, and Qt Test then skips the test function for that row.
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
    // 14 units, one short of the limit, so the rows below can place a text exactly at the edge.
    const QString a14 = QStringLiteral("abcdefghijklmn");
    // The same nine rows run for each of the three ways, which makes 27; the accessible interface
    // has its own rows because it replaces the whole text instead of inserting at the caret.
    for (const char* way : {"keys", "menu", "drop"}) {
      const auto row = [&](const char* what) -> QTestData& {
        return QTest::newRow(qPrintable(QString("%1, %2").arg(way, what)));
      };
      // The TAB is taken out and the text goes on, while the CR ends it: "a", "b", then nothing of
      // the second line.
      row("TAB, CR LF") << QString(way) << QString() << 0 << QStringLiteral("a\tb\r\nsecond")
                        << QStringLiteral("ab");
      // The explicit length of 5 carries the NUL and "cd" into the string; without it the
      // conversion would stop at the NUL and the row would test plain "ab". The NUL ends the text
      // as a CR does.
      row("NUL") << QString(way) << QString() << 0 << QString::fromUtf16(u"ab\0cd", 5)
                 << QStringLiteral("ab");
      row("CR alone") << QString(way) << QString() << 0 << QStringLiteral("x\ry\tz") << QStringLiteral("x");
      row("codes kept") << QString(way) << QString() << 0 << QStringLiteral("Bo\u0002b\u001F")
                        << QStringLiteral("Bo\u0002b\u001F");
      // The literal is split because \x takes every hex digit after it, and b and c are hex
      // digits. Both halves go, and the letters around them stay.
      row("lone halves") << QString(way) << QString() << 0
                         << Units(
                                u"a\xDE00"
                                u"b\xD83D"
                                u"c")
                         << QStringLiteral("abc");
      // With the caret at 1, "xy" lands between "B" and "ob"; the z goes with the line it stands
      // on.
      row("into the middle, tail kept")
          << QString(way) << QStringLiteral("Bob") << 1 << QStringLiteral("xy\nz") << QStringLiteral("Bxyob");
      row("clipped to the limit") << QString(way) << QString() << 0 << QStringLiteral("abcdefghijklmnopqrst")
                                  << QStringLiteral("abcdefghijklmno");
      // After 13 units the x makes 14. The pair needs two and one is free, so it is left out
      // whole, not cut in half.
      row("pair across the limit") << QString(way) << a14.left(13) << 13 << "x" + kGrin << a14.left(13) + "x";
      // The box is full at 15 units, so the paste gives way and the text after the caret is not
      // pushed out.
      row("nothing fits") << QString(way) << a14 + "o" << 3 << QStringLiteral("xyz") << a14 + "o";
    }
    QTest::newRow("accessible, CR LF")
        << "accessible" << QStringLiteral("Bob") << 0 << QStringLiteral("a\tb\r\nc") << QStringLiteral("ab");
    // 18 units come in. Taking the half out first leaves 17, cut to "a" through "o"; cutting to 15
    // first would have lost the o.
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
      // A drop of which nothing goes in is refused: its source keeps it.
      QCOMPARE(drop.isAccepted(), after != before);
    } else {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box_);
      QVERIFY(accessible != nullptr);
      accessible->setText(QAccessible::Value, text);
    }
    QCOMPARE(box_->text(), after);
  }

  // A text set whole (setText, Qt's way for what no handler of the box
  // sees): the change from the text the box held is taken by the rule as
  // one insertion, so that a line end in what went in never takes the tail.
  void aTextSetWholeIsTakenAsTheChangeItMakes_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");
    QTest::newRow("line feed mid-name") << "Hero"
                                        << "Hex\nyro"
                                        << "Hexro" << 3;
    QTest::newRow("line separator mid-name") << "Hero"
                                             << "Hex\u2028yro"
                                             << "Hexro" << 3;
    QTest::newRow("NUL mid-name") << "Hero" << QString::fromUtf16(u"Hex\0yro", 7) << "Hexro" << 3;
    QTest::newRow("a line end at the start") << "Hero"
                                             << "\nHero"
                                             << "Hero" << 4;
    QTest::newRow("a new text, TAB and CR LF") << "Bob"
                                               << "a\tb\r\nc"
                                               << "ab" << 2;
    QTest::newRow("the limit cuts what went in") << "abcdefghijklmn"
                                                 << "abXYcdefghijklmn"
                                                 << "abXcdefghijklmn" << 3;
    QTest::newRow("a long text") << ""
                                 << "abcdefghijklmnopq"
                                 << "abcdefghijklmno" << 15;
    QTest::newRow("a pair across the limit") << "abcdefghijklm"
                                             << "abcdefghijklmx" + kGrin << "abcdefghijklmx" << 14;
    const QString rat = QString::fromUtf16(u"\U0001F400");  // the same high half as kGrin's
    QTest::newRow("a pair for another of the same high half") << "a" + rat + "b"
                                                              << "a" + kGrin + "b"
                                                              << "a" + kGrin + "b" << 4;
  }

  void aTextSetWholeIsTakenAsTheChangeItMakes() {
    QFETCH(QString, before);
    QFETCH(QString, set);
    QFETCH(QString, after);
    QFETCH(int, caret);
    box_->setText(before);
    box_->setText(set);
    QCOMPARE(box_->text(), after);
    QCOMPARE(box_->cursorPosition(), caret);
  }

  // What an on-screen keyboard or a dictation tool does through AT-SPI (the
  // editable text interface) goes in by the rule, and Ctrl+Z takes it back.
  void assistiveToolsEditByTheRuleAndUndoTakesItBack_data() {
    QTest::addColumn<QString>("edit");  // insert, replace (setTextContents too), delete, value
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::newRow("insertText with a line feed") << "insert" << 2 << 2 << "x\ny"
                                                 << "Hexro";
    QTest::newRow("insertText with a line separator") << "insert" << 2 << 2 << "x\u2028y"
                                                      << "Hexro";
    QTest::newRow("insertText of a line end first") << "insert" << 0 << 0 << "\n"
                                                    << "Hero";
    QTest::newRow("insertText past the end") << "insert" << 9 << 9 << "es"
                                             << "Heroes";
    QTest::newRow("insertText over the limit") << "insert" << 2 << 2 << "abcdefghijklmn"
                                               << "Heabcdefghijkro";
    QTest::newRow("setTextContents") << "replace" << 0 << 4 << "Bob\tby\r\nnext"
                                     << "Bobby";
    QTest::newRow("replaceText inside") << "replace" << 1 << 3 << "ai\u0085x"
                                        << "Haio";
    QTest::newRow("deleteText") << "delete" << 1 << 3 << ""
                                << "Ho";
    QTest::newRow("a new value") << "value" << 0 << 0 << "a\tb\r\nc"
                                 << "ab";
  }

  void assistiveToolsEditByTheRuleAndUndoTakesItBack() {
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, after);
    box_->setText(QStringLiteral("Hero"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box_);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    QVERIFY(editable != nullptr);
    QCOMPARE(accessible->textInterface()->text(0, 4), QStringLiteral("Hero"));
    if (edit == "insert")
      editable->insertText(start, text);
    else if (edit == "replace")
      editable->replaceText(start, end, text);
    else if (edit == "delete")
      editable->deleteText(start, end);
    else
      accessible->setText(QAccessible::Value, text);
    QCOMPARE(box_->text(), after);
    QCOMPARE(accessible->text(QAccessible::Value), after);
    if (after == "Hero") return;
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box_->text(), QStringLiteral("Hero"));
  }

  // Assistive tools meet each colour code as an object in the text: the
  // object replacement character at the code's own offset, and a picture
  // named by the colour's label where the code stands; the name itself and
  // every offset stay the box's.
  void assistiveToolsMeetEachCodeAsANamedObject_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("no code") << "Bob" << "Bob" << QStringList{};
    QTest::newRow("a code after") << "Bob\x02" << "Bob\uFFFC" << QStringList{"02. Bright Red"};
    QTest::newRow("codes around")
        << "\x05" "Al\x0B" << "\uFFFC" "Al\uFFFC" << QStringList{"05. Bright Blue", "11. Red"};
    QTest::newRow("a shared code said by its first row")
        << "\x1A\x1A" << "\uFFFC\uFFFC" << QStringList{"10. Brown", "10. Brown"};
  }
  void assistiveToolsMeetEachCodeAsANamedObject() {
    QFETCH(QString, name);
    QFETCH(QString, read);
    QFETCH(QStringList, labels);
    box_->setText(QStringLiteral("\x01\x02\x03\x04"));  // more objects first than after
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box_);
    QCOMPARE(accessible->childCount(), 4);
    box_->setText(name);
    QAccessibleTextInterface* text = accessible->textInterface();
    QCOMPARE(text->characterCount(), name.size());
    QCOMPARE(text->text(0, text->characterCount()), read);
    QCOMPARE(accessible->text(QAccessible::Value), name);
    QCOMPARE(box_->text(), name);
    QCOMPARE(accessible->childCount(), labels.size());
    QVERIFY(accessible->child(static_cast<int>(labels.size())) == nullptr);
    int offset = -1;
    for (int index = 0; index < labels.size(); ++index) {
      offset = static_cast<int>(read.indexOf(QChar(0xFFFC), offset + 1));
      QAccessibleInterface* code = accessible->child(index);
      QVERIFY(code != nullptr && code->isValid());
      QCOMPARE(code->text(QAccessible::Name), labels[index]);
      QCOMPARE(code->role(), QAccessible::Graphic);
      QCOMPARE(code->parent(), accessible);
      QCOMPARE(accessible->indexOfChild(code), index);
      const QRect place = text->characterRect(offset);
      QCOMPARE(code->rect(), place);
      QVERIFY(!place.isEmpty() && accessible->rect().contains(place));
      QCOMPARE(accessible->childAt(place.center().x(), place.center().y()), code);
    }
  }

  // Positions an input method hands over, in and past the text: the commit
  // and its replacement range, a range deleted, a selection named; then a
  // character typed where the caret was left.
  void inputMethodPositionsAreTakenWithinTheText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("replacement_start");
    QTest::addColumn<int>("replacement_length");
    QTest::addColumn<int>("selection_start");  // -1: none named
    QTest::addColumn<int>("selection_length");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("after_typing");
    const QString abc = QStringLiteral("abc");
    // The replacement start counts from the caret: 3 + 5 = 8 is past the end and becomes 3, so the
    // x is appended.
    QTest::newRow("commit past the end") << abc << 3 << "x" << 5 << 0 << -1 << 0 << "abcx"
                                         << "abcxy";
    QTest::newRow("commit replacing past the end") << abc << 1 << "x" << 1 << 10 << -1 << 0 << "abx"
                                                   << "abxy";
    // From 1 - 5 = -4 for two units ends at -2, wholly before the text: nothing is removed and the
    // x goes in at 0.
    QTest::newRow("commit replacing before the start") << abc << 1 << "x" << -5 << 2 << -1 << 0 << "xabc"
                                                       << "xyabc";
    // The range runs from -1 to 1, and only its part within the text, the a, is replaced.
    QTest::newRow("commit replacing across the start") << abc << 1 << "x" << -2 << 2 << -1 << 0 << "xbc"
                                                       << "xybc";
    QTest::newRow("deleting past the end") << abc << 1 << "" << 0 << 10 << -1 << 0 << "a"
                                           << "ay";
    // The range starts at 6, past the end, so nothing is deleted and the caret stays at 1, where
    // the y then goes.
    QTest::newRow("deleting beyond the end") << abc << 1 << "" << 5 << 1 << -1 << 0 << abc << "aybc";
    // Removing "mno" leaves 12 units, so three of the four committed ones fit. The box is full
    // again, and the y typed afterwards is refused.
    QTest::newRow("commit at the limit replacing")
        << "abcdefghijklmno" << 15 << "xyz!" << -3 << 3 << -1 << 0 << "abcdefghijklxyz"
        << "abcdefghijklxyz";
    QTest::newRow("selection past the end") << abc << 1 << "" << 0 << 0 << 1 << 10 << abc << "ay";
    // From 10 back by 8 gives 10 and 2, taken as 3 and 2: the c is selected, and the y replaces
    // it.
    QTest::newRow("selection from past the end") << abc << 1 << "" << 0 << 0 << 10 << -8 << abc << "aby";
    // The selection counts in the text after the commit: in "azbc" it starts at 3 and is cut to
    // the c, which the y replaces.
    QTest::newRow("commit and a selection past it") << abc << 1 << "z" << 0 << 0 << 3 << 5 << "azbc"
                                                    << "azby";
  }

  void inputMethodPositionsAreTakenWithinTheText() {
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, commit);
    QFETCH(int, replacement_start);
    QFETCH(int, replacement_length);
    QFETCH(int, selection_start);
    QFETCH(int, selection_length);
    QFETCH(QString, after);
    QFETCH(QString, after_typing);
    box_->setText(before);
    box_->setCursorPosition(caret);
    QList<QInputMethodEvent::Attribute> attributes;
    // Left out when none is named, since even an empty selection would place the caret.
    if (selection_start >= 0)
      attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Selection, selection_start,
                                                 selection_length);
    QInputMethodEvent event(QString(), attributes);
    event.setCommitString(commit, replacement_start, replacement_length);
    QApplication::sendEvent(box_, &event);
    QCOMPARE(box_->text(), after);
    QVERIFY(box_->cursorPosition() <= box_->text().size());
    QVERIFY(box_->selectionEnd() <= box_->text().size());
    // Shows where the caret and selection really are: a typed character replaces the selection or
    // goes in at the caret, which the text alone would not reveal.
    QTest::keyClick(box_, Qt::Key_Y);
    QCOMPARE(box_->text(), after_typing);
  }

  // Qt's line edit leaves its caret past the end of the text after this
  // Redo: what comes in next goes where the text ends.
  void afterRedoWhatComesInGoesAtTheEnd_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("way");  // type, paste, drop, commit
    QTest::addColumn<QString>("after");
    for (const char* way : {"type", "paste", "drop", "commit"}) {
      QTest::newRow(qPrintable(QStringLiteral("abc, %1").arg(way)))
          << QStringLiteral("abc") << QString(way) << QStringLiteral("abca");
      QTest::newRow(qPrintable(QStringLiteral("two lines, %1").arg(way)))
          << QStringLiteral("xyz\r\nq") << QString(way) << QStringLiteral("xyza");
    }
  }

  void afterRedoWhatComesInGoesAtTheEnd() {
    QFETCH(QString, clipboard);
    QFETCH(QString, way);
    QFETCH(QString, after);
    box_->clear();
    // A paste, a typed x, two undos and one redo: the redo brings back the pasted line without the
    // x. Both clipboard texts leave three letters, hence left(3) below.
    Paste(clipboard);
    QTest::keyClick(box_, Qt::Key_X);
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box_->text(), after.left(3));
    QVERIFY(box_->cursorPosition() <= box_->text().size());
    if (way == "type") {
      QTest::keyClick(box_, Qt::Key_A);
    } else if (way == "paste") {
      Paste(QStringLiteral("a"));
    } else if (way == "drop") {
      QMimeData data;
      data.setText(QStringLiteral("a"));
      // Near the right edge of a box 300 wide, well past three letters, so the drop aims at the
      // end of the text.
      const QPointF at(box_->width() - 5, box_->height() / 2);
      QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box_, &enter);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box_, &drop);
    } else {
      QInputMethodEvent event;
      event.setCommitString(QStringLiteral("a"));
      QApplication::sendEvent(box_, &event);
    }
    QCOMPARE(box_->text(), after);
  }

  // A selection replaced from its start (the caret where it begins), then
  // Undo and Redo: Qt's line edit redoes the deletion with a selection from
  // -1, so that a Delete then removes the name's last character and an Undo
  // after it puts back what was never shown. The box keeps no such
  // selection: Delete deletes after the caret, and Undo brings back the
  // name before it.
  void afterRedoOfASelectionReplacedDeleteAndUndoAreSound_data() {
    QTest::addColumn<QString>("way");  // commit, type, paste
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("after_delete");
    QTest::newRow("a commit over a preedit's selection") << "commit"
                                                         << "xyabcd"
                                                         << "xyacd";
    QTest::newRow("typed over a selection") << "type"
                                            << "xbcd"
                                            << "xcd";
    QTest::newRow("pasted over a selection") << "paste"
                                             << "xyabcd"
                                             << "xyacd";
  }

  void afterRedoOfASelectionReplacedDeleteAndUndoAreSound() {
    QFETCH(QString, way);
    QFETCH(QString, after);
    QFETCH(QString, after_delete);
    box_->setText(QStringLiteral("\u0002bcd"));
    if (way == "commit") {
      // As the input method did: a preedit naming the first unit selected,
      // the caret at its start, then a commit, which replaces it.
      QList<QInputMethodEvent::Attribute> attributes;
      attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Selection, 1, -1);
      QInputMethodEvent preedit(QStringLiteral("p"), attributes);
      QApplication::sendEvent(box_, &preedit);
      QCOMPARE(box_->cursorPosition(), 0);
      QCOMPARE(box_->selectedText(), QStringLiteral("\u0002"));
      QInputMethodEvent commit;
      commit.setCommitString(QStringLiteral("xya"));
      QApplication::sendEvent(box_, &commit);
    } else {
      box_->setSelection(1, -1);
      if (way == "type")
        QTest::keyClick(box_, Qt::Key_X);
      else
        Paste(QStringLiteral("xya"));
    }
    QCOMPARE(box_->text(), after);
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box_->text(), QStringLiteral("\u0002bcd"));
    box_->redo();
    QCOMPARE(box_->text(), after);
    QTest::keyClick(box_, Qt::Key_Delete);
    QCOMPARE(box_->text(), after_delete);
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box_->text(), after);
  }

  // What undo brings back after a paste that was clipped, a keystroke that
  // was refused, and a paste after typing.
  void undoBringsBackTheTextBefore_data() {
    // t:typed  a:Ctrl+A  p:paste  l:Left  c:an input method's commit  d:a drop at the caret
    QTest::addColumn<QString>("steps");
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
    // A line end mid-name, on each road: the tail stays, and Undo brings
    // back the name before.
    for (const QString& line_end : {QStringLiteral("\n"), QStringLiteral("\u2028"), QStringLiteral("\u2029"),
                                    QStringLiteral("\u0085"), QString(QChar(0))}) {
      const QString code = QString::number(line_end[0].unicode(), 16);
      const QString incoming = "x" + line_end + "y";
      QTest::newRow(qPrintable("commit with " + code)) << "tllc" << QStringList{"Hero", incoming} << "Hexro"
                                                       << "Hero";
      QTest::newRow(qPrintable("paste with " + code)) << "tllp" << QStringList{"Hero", incoming} << "Hexro"
                                                      << "Hero";
      QTest::newRow(qPrintable("drop with " + code)) << "tlld" << QStringList{"Hero", incoming} << "Hexro"
                                                     << "Hero";
      QTest::newRow(qPrintable("typed " + code)) << "tllt" << QStringList{"Hero", line_end} << "Hero"
                                                 << "";
    }
    QTest::newRow("a line end first, committed") << "tllc" << QStringList{"Hero", "\nz"} << "Hero"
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
      } else if (step == 'l') {
        QTest::keyClick(box_, Qt::Key_Left);
      } else if (step == 'c') {
        QInputMethodEvent commit;
        commit.setCommitString(inputs[next++]);
        QApplication::sendEvent(box_, &commit);
      } else if (step == 'd') {
        QMimeData data;
        data.setText(inputs[next++]);
        const QPointF at = box_->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(box_, &enter);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);  // as a text editor proposes
        QApplication::sendEvent(box_, &drop);
        // From another program: a copy, so that it keeps what was dragged.
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
      }
    }
    QCOMPARE(box_->text(), after_steps);
    QVERIFY(box_->isUndoAvailable());
    QTest::keyClick(box_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box_->text(), after_undo);
  }
};

}  // namespace kestrune::qt

// Creates the QApplication that widgets need before any slot runs. The moc file is included after
// it because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(kestrune::qt::NameBoxTest)
#include "name_box_test.moc"
