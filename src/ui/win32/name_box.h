// The name box's own behaviour on top of the system's edit control: the
// name limit kept in whole characters whatever brings text in (typing,
// pasting, another program's WM_SETTEXT or EM_REPLACESEL, which the edit
// control's own limit lets through or cuts through a surrogate pair), and
// Ctrl+Backspace deleting the word before the caret instead of inserting
// U+007F.
#pragma once

#include <windows.h>

namespace kestrune::win32 {

// Gives `edit` that behaviour for the rest of its life. Throws PlatformError.
void AttachNameBoxBehaviour(HWND edit);

}  // namespace kestrune::win32
