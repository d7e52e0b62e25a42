// A seeded random driver of the name box, in-process on Qt's offscreen
// platform: keys, pastes, drops, input-method commits and preedits, Undo and
// Redo, caret and selection moves, and texts set by the program and by the
// accessibility interface, with positions in and past the text. After every
// step the name holds at most 15 units and nothing that ends a line or
// stands alone (CR, LF, TAB, NUL, NEL, U+2028, U+2029, a lone surrogate
// half), and no handler has thrown: one that throws would end the program.
// After a step that brings text in, the name is what the insertion rule
// gives for the name and selection before it (so a lost tail fails); after
// Undo or Redo, a name the box has shown before.
//
//   name_box_random_driver [--seed N] [--steps N] [--runs N] [--keep-going]
//
// KESTRUNE_RANDOM_SEED, KESTRUNE_RANDOM_STEPS and KESTRUNE_RANDOM_RUNS give
// the same when no argument does. Run r uses seed N + r. A fault prints the
// seed, the step and the steps before it; a run ends at its first fault,
// unless --keep-going counts them all (the box emptied after each). The
// status is 1 when any run met a fault.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <exception>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "ui/name_entry.h"
#include "ui/qt/name_box.h"
#include "ui/qt/text.h"

namespace kestrune::qt {
namespace {

// What a text from outside may hold: letters, colour codes, a character
// outside the Basic Multilingual Plane, and everything that must not stay.
constexpr char16_t kOutsideUnits[] = {u'a',      u'b',      u'Z',      u' ',      u'\x02',   u'\x1f',
                                      u'\t',     u'\r',     u'\n',     u'\0',     u'\x85',   u'\u2028',
                                      u'\u2029', u'\xe9',   u'\xD83D', u'\xDE00', u'\xD800', u'\xDC00',
                                      u'\u200e', u'\xe000', u'\x7f',   u'\ufeff'};
const QString kGrin = QString::fromUtf16(u"\U0001F600");

// Units as they are, lone halves among them.
QString Units(std::u16string_view units) {
  return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

bool Forbidden(char16_t unit) {
  return unit == u'\r' || unit == u'\n' || unit == u'\t' || unit == u'\0' || unit == u'\x85' ||
         unit == u'\u2028' || unit == u'\u2029';
}

// Why the name breaks its rule, or empty.
QString Fault(const QString& name) {
  if (name.size() > 15) return QStringLiteral("%1 units").arg(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    const QChar unit = name[i];
    if (Forbidden(unit.unicode()))
      return QStringLiteral("U+%1 at %2").arg(unit.unicode(), 4, 16, QChar('0')).arg(i);
    if (unit.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
      ++i;
    } else if (unit.isSurrogate()) {
      return QStringLiteral("lone half at %1").arg(i);
    }
  }
  return {};
}

QString Hex(const QString& text) {
  QString out;
  for (QChar unit : text) out += QStringLiteral("%1 ").arg(unit.unicode(), 4, 16, QChar('0'));
  return out.trimmed();
}

class Driver {
 public:
  Driver(NameBoxEdit& box, unsigned seed) : box_(box), random_(seed) {}

  // Runs `steps` steps, printing what was done before each fault; the
  // number of faults.
  int Run(int steps, unsigned seed, bool keep_going) {
    int faults = 0;
    shown_.insert(box_.text());
    for (int step = 0; step < steps; ++step) {
      const QString before = box_.text();
      QString fault;
      try {
        Step();
      } catch (const std::exception& error) {
        fault = QStringLiteral("a handler threw: %1").arg(QString::fromUtf8(error.what()));
      } catch (...) {
        fault = QStringLiteral("a handler threw");
      }
      if (fault.isEmpty()) fault = Fault(box_.text());
      if (fault.isEmpty() && expected_ && box_.text() != *expected_)
        fault = QStringLiteral("the rule gives [%1]").arg(Hex(*expected_));
      if (fault.isEmpty() && history_step_ && shown_.count(box_.text()) == 0)
        fault = QStringLiteral("Undo or Redo brought a name never shown");
      shown_.insert(box_.text());
      if (!fault.isEmpty()) {
        std::fprintf(stderr, "FAIL seed %u step %d: %s\n", seed, step, qPrintable(fault));
        for (const QString& done : log_) std::fprintf(stderr, "  %s\n", qPrintable(done));
        std::fprintf(stderr, "  before [%s]\n  after  [%s] caret %d\n", qPrintable(Hex(before)),
                     qPrintable(Hex(box_.text())), box_.cursorPosition());
        ++faults;
        if (!keep_going) break;
        box_.clear();
        log_.clear();
      }
    }
    return faults;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool OneIn(int n) { return Between(1, n) == 1; }

  QString Outside() {
    QString text;
    for (int n = Between(0, OneIn(4) ? 20 : 4); n > 0; --n) {
      if (OneIn(6))
        text += kGrin;
      else
        text += QChar(kOutsideUnits[Between(0, std::size(kOutsideUnits) - 1)]);
    }
    return text;
  }
  // What the rule makes of the box's name with `incoming` in place of the
  // units from `anchor` to `caret` (negative ones taken as the start).
  static QString Ruled(const QString& name, int anchor, int caret, const QString& incoming) {
    const auto insertion =
        ui::InsertIntoName(ToU16String(name), static_cast<std::size_t>(std::max(anchor, 0)),
                           static_cast<std::size_t>(std::max(caret, 0)), ToU16String(incoming));
    return insertion ? ToQString(insertion->name) : name;
  }
  // The same at the box's selection, or at its caret.
  QString Ruled(const QString& incoming) const {
    const int caret = box_.cursorPosition();
    int anchor = caret;
    if (box_.hasSelectedText())
      anchor = caret == box_.selectionStart() ? box_.selectionEnd() : box_.selectionStart();
    return Ruled(box_.text(), anchor, caret, incoming);
  }

  // A position in the text, before it or past it.
  int Position() { return Between(-3, static_cast<int>(box_.text().size()) + 3); }

  void Note(const QString& what) {
    log_.push_back(QStringLiteral("%1  -> [%2] caret %3 selection %4..%5")
                       .arg(what, Hex(box_.text()))
                       .arg(box_.cursorPosition())
                       .arg(box_.selectionStart())
                       .arg(box_.selectionEnd()));
    if (log_.size() > 40) log_.pop_front();
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&box_, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&box_, &release);
  }

  void Step() {
    expected_.reset();
    history_step_ = false;
    switch (Between(0, 15)) {
      case 0: {  // a character typed, line ends and halves among them
        const QString typed[] = {
            "a",      "b",      " ",      "\u00e9", "\u200e",         "\ue000",        kGrin,
            "\u2028", "\u2029", "\u0085", "\x7f",   Units(u"\xDE00"), Units(u"\xD83D")};
        const QString text = typed[Between(0, std::size(typed) - 1)];
        expected_ = Ruled(text);
        Key(Qt::Key_unknown, Qt::NoModifier, text);
        Note("type " + Hex(text));
        break;
      }
      case 1:
      case 2: {  // Undo and Redo, by the keys and by the menu's actions
        static constexpr struct {
          Qt::Key key;
          Qt::KeyboardModifiers modifiers;
          const char* name;
        } keys[] = {{Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
                    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
                    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"}};
        const int which = Between(0, 4);
        history_step_ = true;
        if (which == 3) {
          box_.undo();
          Note("undo()");
        } else if (which == 4) {
          box_.redo();
          Note("redo()");
        } else {
          Key(keys[which].key, keys[which].modifiers);
          Note(keys[which].name);
        }
        break;
      }
      case 3: {  // a paste
        const QString text = Outside();
        QGuiApplication::clipboard()->setText(text);
        expected_ = Ruled(QGuiApplication::clipboard()->text());
        Key(Qt::Key_V, Qt::ControlModifier);
        Note("paste " + Hex(text));
        break;
      }
      case 4: {  // a drop from another program
        const QString text = Outside();
        QMimeData data;
        data.setText(text);
        const QPointF at(Between(0, box_.width()), box_.height() / 2);
        const Qt::DropActions actions = OneIn(2) ? Qt::CopyAction : Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box_, &enter);
        // Where the drop falls, as the box lays its text out while dragged over.
        const int where = box_.cursorPositionAt(at.toPoint());
        expected_ = Ruled(box_.text(), where, where, text);
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        if (actions & Qt::MoveAction) drop.setDropAction(Qt::MoveAction);  // as a text editor proposes
        QApplication::sendEvent(&box_, &drop);
        if (drop.isAccepted() && drop.dropAction() != Qt::CopyAction)
          throw std::runtime_error("a drop from another program was taken as a move");
        Note(QStringLiteral("drop at %1: ").arg(at.x()) + Hex(text));
        break;
      }
      case 5:
      case 6: {  // an input method's commit, maybe replacing units around the caret
        const QString text = Outside();
        QInputMethodEvent event;
        const int start = OneIn(2) ? 0 : Between(-6, 6);
        const int length = OneIn(2) ? 0 : Between(0, 6);
        // With no preedit shown (whose end Qt takes as typing over the
        // selection): what is committed replaces the selection, or the units
        // it names around the caret, within the text.
        if (preedit_.isEmpty() && box_.hasSelectedText() && !text.isEmpty()) {
          expected_ = Ruled(text);
        } else if (preedit_.isEmpty() && !box_.hasSelectedText()) {
          const int size = static_cast<int>(box_.text().size());
          const int from = std::clamp(box_.cursorPosition() + start, 0, size);
          expected_ =
              Ruled(box_.text(), from, std::clamp(box_.cursorPosition() + start + length, from, size), text);
        }
        event.setCommitString(text, start, length);
        preedit_.clear();
        QApplication::sendEvent(&box_, &event);
        Note(QStringLiteral("commit %1 replacing %2+%3").arg(Hex(text)).arg(start).arg(length));
        break;
      }
      case 7: {  // an input method's preedit, with a selection it names
        const QString preedit = Outside();
        QList<QInputMethodEvent::Attribute> attributes;
        const int start = Position();
        const int length = Between(-3, 6);
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                                   Between(0, static_cast<int>(preedit.size())), 1);
        if (OneIn(2)) attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Selection, start, length);
        QInputMethodEvent event(preedit, attributes);
        QApplication::sendEvent(&box_, &event);
        preedit_ = preedit;
        Note(QStringLiteral("preedit %1 selecting %2+%3").arg(Hex(preedit)).arg(start).arg(length));
        break;
      }
      case 8:
      case 9: {  // the caret and the selection moved by the keys
        static constexpr struct {
          Qt::Key key;
          Qt::KeyboardModifiers modifiers;
          const char* name;
        } keys[] = {{Qt::Key_Left, Qt::NoModifier, "Left"},
                    {Qt::Key_Right, Qt::NoModifier, "Right"},
                    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
                    {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
                    {Qt::Key_Home, Qt::NoModifier, "Home"},
                    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
                    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
                    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
                    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
                    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
                    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"}};
        const auto& key = keys[Between(0, std::size(keys) - 1)];
        Key(key.key, key.modifiers);
        Note(key.name);
        break;
      }
      case 10: {  // a click in the box
        const QPoint at(Between(0, box_.width()), box_.height() / 2);
        QTest::mouseClick(&box_, Qt::LeftButton, OneIn(3) ? Qt::ShiftModifier : Qt::NoModifier, at);
        Note(QStringLiteral("click at %1").arg(at.x()));
        break;
      }
      case 11: {  // the caret and the selection set by the program
        const int start = Position();
        const int length = Between(-4, 6);
        if (OneIn(2)) {
          box_.setCursorPosition(start);
          Note(QStringLiteral("setCursorPosition(%1)").arg(start));
        } else {
          // Qt refuses a start outside the text with a warning; a length
          // past the end it cuts itself.
          const int from = std::clamp(start, 0, static_cast<int>(box_.text().size()));
          box_.setSelection(from, length);
          Note(QStringLiteral("setSelection(%1, %2)").arg(from).arg(length));
        }
        break;
      }
      case 12: {  // the text set or inserted by the program
        const QString text = Outside();
        if (OneIn(2)) {
          box_.setText(text);
          Note("setText " + Hex(text));
        } else {
          box_.insert(text);
          Note("insert " + Hex(text));
        }
        break;
      }
      case 13: {  // a screen reader's edits, at positions in and past the text
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box_);
        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        const QString text = Outside();
        const int start = Position();
        const int end = Position();
        switch (Between(0, 3)) {
          case 0:
            expected_ = Ruled(box_.text(), 0, static_cast<int>(box_.text().size()), text);
            accessible->setText(QAccessible::Value, text);
            Note("accessible setText " + Hex(text));
            break;
          case 1:
            expected_ = Ruled(box_.text(), start, start, text);
            editable->insertText(start, text);
            Note(QStringLiteral("accessible insertText(%1, %2)").arg(start).arg(Hex(text)));
            break;
          case 2:
            expected_ = Ruled(box_.text(), start, end, {});
            editable->deleteText(start, end);
            Note(QStringLiteral("accessible deleteText(%1, %2)").arg(start).arg(end));
            break;
          default:
            expected_ = Ruled(box_.text(), start, end, text);
            editable->replaceText(start, end, text);
            Note(QStringLiteral("accessible replaceText(%1, %2, %3)").arg(start).arg(end).arg(Hex(text)));
        }
        break;
      }
      default: {  // a run of typing, as a user types a word
        for (int n = Between(1, 5); n > 0; --n) {
          const QString typed(QChar(u'a' + n));
          const QString after = Ruled(typed);
          Key(Qt::Key_unknown, Qt::NoModifier, typed);
          if (box_.text() != after) {
            expected_ = after;
            break;
          }
        }
        Note("typed a word");
      }
    }
  }

  NameBoxEdit& box_;
  std::mt19937 random_;
  std::deque<QString> log_;
  std::optional<QString> expected_;  // the name the rule gives after this step
  bool history_step_ = false;        // Undo or Redo
  QString preedit_;                  // what an input method shows uncommitted
  std::set<QString> shown_;          // every name the box has held
};

// The value of `--name N` on the command line, else of the variable, else
// `fallback`.
long Parameter(const QStringList& arguments, const QString& name, const char* variable, long fallback) {
  const qsizetype at = arguments.indexOf("--" + name);
  if (at >= 0 && at + 1 < arguments.size()) return arguments[at + 1].toLong();
  if (qEnvironmentVariableIsSet(variable)) return qEnvironmentVariable(variable).toLong();
  return fallback;
}

}  // namespace
}  // namespace kestrune::qt

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  using kestrune::qt::Parameter;
  const auto seed = static_cast<unsigned>(Parameter(arguments, "seed", "KESTRUNE_RANDOM_SEED", 1));
  const int steps = static_cast<int>(Parameter(arguments, "steps", "KESTRUNE_RANDOM_STEPS", 2000));
  const int runs = static_cast<int>(Parameter(arguments, "runs", "KESTRUNE_RANDOM_RUNS", 1));
  const bool keep_going =
      arguments.contains("--keep-going") || qEnvironmentVariableIsSet("KESTRUNE_RANDOM_KEEP_GOING");
  int failed = 0;
  int faults = 0;
  for (unsigned run = 0; run < static_cast<unsigned>(runs); ++run) {
    QWidget window;
    auto* box = new kestrune::qt::NameBoxEdit(&window);
    box->setGeometry(0, 0, 300, 20);
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) return 2;
    box->setFocus();
    kestrune::qt::Driver driver(*box, seed + run);
    const int met = driver.Run(steps, seed + run, keep_going);
    faults += met;
    if (met > 0) ++failed;
  }
  std::printf("%d of %d runs of %d steps from seed %u met a fault (%d faults)\n", failed, runs, steps, seed,
              faults);
  return failed == 0 ? 0 : 1;
}
