// The bytes the test program, window included, holds from operator new at
// a moment: the tests replace the global operator new and delete to count
// them, so that a test can tell the program's own memory from the system's.
#pragma once

#include <cstddef>

namespace kestrune::win32::testing {

std::size_t LiveAllocatedBytes();

}  // namespace kestrune::win32::testing
