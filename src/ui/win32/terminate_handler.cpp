// The C++ runtime's default terminate handler prints the exception's
// demangled type name to a console this GUI program does not have, and
// brings the whole demangler (a third of the program file) with it. The
// window reports every error itself, so an uncaught one simply ends the
// program.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
}  // namespace __gnu_cxx
