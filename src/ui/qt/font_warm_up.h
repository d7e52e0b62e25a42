// A sooner start: loading the desktop's font configuration (fontconfig) is
// a good part of what a Qt program with text spends before its window shows,
// and it needs nothing from Qt. FontConfigWarmUp loads it on a thread of its
// own while the application connects to the display; Qt then finds it
// loaded. Where the program is built without fontconfig, it does nothing.
#pragma once

#include <thread>

namespace kestrune::qt {

class FontConfigWarmUp {
 public:
  FontConfigWarmUp();  // starts loading
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;
  ~FontConfigWarmUp() { Wait(); }

  // Returns once the configuration is loaded. Call it before the first
  // widget wants a font, so that only one thread loads it.
  void Wait();

 private:
  std::thread loader_;
};

}  // namespace kestrune::qt
