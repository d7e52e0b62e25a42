// Another program holding the clipboard open: it opens it, signals the
// event named first, and keeps it open until the event named second is set.
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[1]);
  const HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, argv[2]);
  if (ready == nullptr || release == nullptr || !OpenClipboard(nullptr)) return 1;
  SetEvent(ready);
  WaitForSingleObject(release, 30000);
  CloseClipboard();
  return 0;
}
