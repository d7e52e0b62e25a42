// What the process sets up before it opens a window: where DLLs come from,
// what happens to a corrupted heap, and the common controls.
#pragma once

namespace kestrune::win32 {

void PrepareProcess();

}  // namespace kestrune::win32
