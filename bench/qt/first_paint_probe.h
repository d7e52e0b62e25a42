// For timing a Qt program's start from outside: the moment its window stood
// on the screen, and the moment it had painted it. The program's benchmark
// build and the bare windows it is measured against use it alike.
#pragma once

#include <QObject>

class QWidget;

namespace kestrune::bench {

class FirstPaintProbe final : public QObject {
 public:
  // Watches `window`, just shown. When the display first reports it exposed
  // (mapped and visible), that is the moment it is on the screen; once the
  // painting that exposure starts is done, writes "shown <ns>", "painted
  // <ns>" (the system clock, nanoseconds since 1970) and "peak <bytes>" (the
  // process's maximum resident set) on standard output and quits the
  // application's event loop.
  explicit FirstPaintProbe(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Report();

  long long shown_ = 0;
};

}  // namespace kestrune::bench
