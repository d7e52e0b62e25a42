// The C++ runtime keeps the exceptions being handled, and the count of those
// thrown and not yet caught, in a record for each thread, which it reaches
// through the compiler's emulated thread-local storage: that record and its
// storage cost about 2 KB of the program file. The program runs on one
// thread (the window's), so it has one record, kept here; the runtime's
// object file that holds its own is then never linked.
// Only the shipped program links this, never a test that starts threads; a
// check built as the program is shows that throwing, rethrowing, nested
// handling and std::uncaught_exceptions work through it
// (tests/ui/win32/exception_record_check.cpp).
#include <cxxabi.h>

namespace __cxxabiv1 {

// As the runtime lays it out: the innermost exception being handled, then
// the number thrown and not yet caught.
struct __cxa_eh_globals {
  void* caught_exceptions;
  unsigned int uncaught_exceptions;
};

extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept {
  static __cxa_eh_globals record{};
  return &record;
}

extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept {
  return __cxa_get_globals();
}

}  // namespace __cxxabiv1
