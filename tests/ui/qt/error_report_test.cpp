// The program's guard around every event handler, in-process on Qt's
// offscreen platform: before the window stands a failure passes on, to be
// told as a failed start; once it stands, a handler that throws is told in
// one box over the window, the name kept, and the program goes on.
#include "ui/qt/error_report.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "ui/error_text.h"
#include "ui/form_description.h"
#include "ui/qt/clipboard.h"
#include "ui/qt/main_window.h"

namespace kestrune::qt {
namespace {

using ui::ControlId;

// An event handler made to fail: the name box's key presses of `x` throw
// while it is set on the box.
class FailingKeys : public QObject {
 public:
  explicit FailingKeys(QObject* target) : target_(target) { target->installEventFilter(this); }
  ~FailingKeys() override {
    if (target_ != nullptr) target_->removeEventFilter(this);
  }
  FailingKeys(const FailingKeys&) = delete;
  FailingKeys& operator=(const FailingKeys&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_X)
      throw std::runtime_error("the handler failed");
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QObject> target_;
};

QList<QMessageBox*> OpenBoxes() {
  QList<QMessageBox*> open;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) open << box;
  return open;
}

}  // namespace

class ErrorReportTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: no window has been handed to the application yet.
  void aFailureBeforeTheWindowStandsPassesOnToEndTheStart() {
    QLineEdit edit;
    FailingKeys failing(&edit);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, QCoreApplication::sendEvent(&edit, &press));
    QVERIFY(OpenBoxes().isEmpty());
  }

  void aFailingHandlerIsToldOnceOverTheWindowAndTheNameIsKept() {
    Clipboard clipboard;
    MainWindow window(clipboard);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    static_cast<ReportingApplication*>(qApp)->ReportFailuresOver(window, TitleBarBy::Desktop);
    auto* name_box = qobject_cast<QLineEdit*>(window.Control(ControlId::NameBox));
    name_box->setFocus();
    QTest::keyClicks(name_box, QStringLiteral("Bob"));

    // The boxes that open are looked at from inside their loops. While the
    // first is open the handler fails again: a second box would open over
    // it, and is closed too.
    QSet<QMessageBox*> boxes_seen;
    qsizetype most_open = 0;
    QString title;
    QString text;
    QWidget* owner = nullptr;
    bool failed_again = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, &watcher, [&] {
      const QList<QMessageBox*> open = OpenBoxes();
      if (open.isEmpty()) return;
      most_open = std::max(most_open, open.size());
      if (boxes_seen.isEmpty()) {
        title = open.front()->windowTitle();
        text = open.front()->text();
        owner = open.front()->parentWidget();
      }
      for (QMessageBox* box : open) boxes_seen.insert(box);
      if (!failed_again) {
        failed_again = true;
        QTimer::singleShot(0, name_box, [name_box] { QTest::keyClick(name_box, Qt::Key_X); });
        return;
      }
      for (QMessageBox* box : open) box->done(QMessageBox::Ok);
    });
    watcher.start(20);

    FailingKeys failing(name_box);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Something went wrong: the handler failed"));
    QTest::keyClick(name_box, Qt::Key_X);

    watcher.stop();
    QCOMPARE(boxes_seen.size(), 1);
    QCOMPARE(most_open, 1);
    QVERIFY(failed_again);
    QCOMPARE(title, QStringLiteral("Kestrune [~] Color Name Maker"));
    QCOMPARE(owner, &window);
    QCOMPARE(text, QString::fromStdString(
                       ui::ErrorText(std::runtime_error("the handler failed"), ui::kAfterFailedOperation)));
    QVERIFY(OpenBoxes().isEmpty());
    QVERIFY(window.isVisible());
    QCOMPARE(name_box->text(), QStringLiteral("Bob"));

    // The program goes on: the box takes keys, and a later failure is told
    // again.
    QTest::keyClicks(name_box, QStringLiteral("by"));
    QCOMPARE(name_box->text(), QStringLiteral("Bobby"));
    boxes_seen.clear();
    watcher.start(20);
    QTest::keyClick(name_box, Qt::Key_X);
    watcher.stop();
    QCOMPARE(boxes_seen.size(), 1);
    QCOMPARE(name_box->text(), QStringLiteral("Bobby"));
  }
};

}  // namespace kestrune::qt

// The program's own application, as main() makes it.
int main(int argc, char* argv[]) {
  kestrune::qt::ReportingApplication application(argc, argv);
  kestrune::qt::ErrorReportTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "error_report_test.moc"
