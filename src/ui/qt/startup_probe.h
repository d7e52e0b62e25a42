// For timing the program's start from outside: asked by the environment
// (KESTRUNE_BENCH_EXIT_ON_SHOW=1), the program prints the moment its window
// first stood on the screen, painted, and ends.
#pragma once

class QWidget;

namespace kestrune::qt {

inline constexpr char kExitOnShowVariable[] = "KESTRUNE_BENCH_EXIT_ON_SHOW";

// Call after `window.show()`. Unless asked, does nothing. Otherwise, once
// the window is exposed and painted, writes "shown <ns>" to standard output,
// <ns> being the system clock in nanoseconds since 1970, and quits the
// application's event loop.
void ExitOnFirstShowIfAsked(QWidget& window);

}  // namespace kestrune::qt
