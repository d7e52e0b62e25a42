/*
 * Reports the time of a window's first exposure and then quits, if the environment asks for it. An
 * event filter on the native window waits for the exposure, and a zero timer puts the report
 * behind events already queued.
 */
#include "startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace kestrune::qt {
namespace {

class FirstExposeWatcher final : public QObject {
 public:
  explicit FirstExposeWatcher(QWindow& window) : QObject(&window) {
    window.installEventFilter(this);
    // The window may be exposed before the filter is installed, and that event would not come
    // again.
    if (window.isExposed()) ReportSoon();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Expose events also arrive when a window stops being exposed, hence the second test.
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) ReportSoon();
    return false;
  }

 private:
  void ReportSoon() {
    // Several exposures can come before the timer fires; the flag keeps it to one report.
    if (reported_) return;
    reported_ = true;
    // Queued behind the painting that the exposure starts.
    QTimer::singleShot(0, this, [] {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::printf("shown %lld\n",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
      std::fflush(stdout);
      QCoreApplication::quit();
    });
  }

  bool reported_ = false;
};

}  // namespace

void ExitOnFirstShowIfAsked(QWidget& window) {
  if (qEnvironmentVariable(kExitOnShowVariable) != QLatin1String("1")) return;
  // The handle is null until the native window exists, which is why show() has to come first.
  QWindow* handle = window.windowHandle();
  if (handle == nullptr) return;
  new FirstExposeWatcher(*handle);  // owned by the window
}

}  // namespace kestrune::qt
