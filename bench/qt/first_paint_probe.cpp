#include "first_paint_probe.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace kestrune::bench {
namespace {

long long Now() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

}  // namespace

FirstPaintProbe::FirstPaintProbe(QWidget& window) : QObject(&window) {
  window.windowHandle()->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
  if (shown_ == 0 && event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
    shown_ = Now();
    // Seen before the window handles the exposure: the report waits behind
    // the painting it starts.
    QTimer::singleShot(0, this, &FirstPaintProbe::Report);
  }
  return false;
}

void FirstPaintProbe::Report() {
  const long long painted = Now();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts the maximum resident set in kilobytes.
  const long long peak = static_cast<long long>(usage.ru_maxrss) * 1024;
  std::printf("shown %lld\npainted %lld\npeak %lld\n", shown_, painted, peak);
  std::fflush(stdout);
  QCoreApplication::quit();
}

}  // namespace kestrune::bench
