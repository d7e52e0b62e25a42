// The name box's own behaviour on top of the system's edit control: it
// holds a sound name, whatever the control is told. Whatever brings text in
// (a typed character, paste, another program's WM_SETTEXT or
// EM_REPLACESEL, a screen reader's value) goes in by the one rule of every
// shell's name box before the control sees it, by one replacement that
// Undo takes back; the name limit is kept in whole characters and cannot be
// changed afterwards; the caret and the selection stand on whole
// characters. Ctrl+Backspace deletes the word before the caret instead of
// inserting U+007F.
#pragma once

#include <windows.h>

namespace kestrune::win32 {

// Gives `edit`, whose limit is already the name's, that behaviour for the
// rest of its life. Throws PlatformError.
void AttachNameBoxBehaviour(HWND edit);

}  // namespace kestrune::win32
