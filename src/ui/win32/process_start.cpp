#include "ui/win32/process_start.h"

#include <windows.h>

#include <commctrl.h>

#include "ui/win32/system_functions.h"

namespace kestrune::win32 {

void PrepareProcess() {
  // Load DLLs from the system folder only where Windows offers that, and
  // never from the current folder.
  LoadDllsFromSystemFolderOnly();
  // Windows XP does not know this setting and refuses it; later ones end
  // the program when its heap is found corrupted.
  HeapSetInformation(nullptr, HeapEnableTerminationOnCorruption, nullptr, 0);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

}  // namespace kestrune::win32
