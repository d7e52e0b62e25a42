#include "ui/win32/name_box.h"

#include <commctrl.h>

#include <string>

#include "core/name_limit.h"
#include "ui/failure_report.h"
#include "ui/name_entry.h"
#include "ui/spoken_text.h"
#include "ui/win32/clipboard.h"
#include "ui/win32/error_report.h"
#include "ui/win32/name_controls.h"
#include "ui/win32/system_error.h"

namespace kestrune::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

LRESULT CALLBACK NameBoxProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                             DWORD_PTR pending_high);

struct Selection {
  std::size_t start = 0;
  std::size_t end = 0;
};

// Windows' wide characters are the core's UTF-16 units: texts pass between
// the edit control and the core as they are.
LPARAM Param(const char16_t* text) {
  return reinterpret_cast<LPARAM>(text);
}
std::u16string_view TextParam(LPARAM lparam) {
  const auto* text = reinterpret_cast<const char16_t*>(lparam);
  return text != nullptr ? std::u16string_view(text) : std::u16string_view();
}

// The edit control's own handling, past this subclass.
LRESULT Default(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefSubclassProc(edit, message, wparam, lparam);
}

Selection SelectionOf(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  Default(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// The anchor stays where the selection started, the caret is where it ends.
void Select(HWND edit, std::size_t anchor, std::size_t caret) {
  Default(edit, EM_SETSEL, anchor, static_cast<LPARAM>(caret));
}

// `at`, or the nearest end of the pair it stands in, onward or back.
std::size_t Whole(std::u16string_view text, std::size_t at, bool onward) {
  if (!ui::InsidePair(text, at)) return at;
  return onward ? at + 1 : at - 1;
}

// Puts in what the rule of every name box lets in of `incoming`, in place
// of the selection, by one replacement that Undo takes back; when nothing
// changes, nothing is done.
void InsertByTheRule(HWND edit, std::u16string_view incoming) {
  const Selection selection = SelectionOf(edit);
  const std::u16string name = ReadWindowText(edit);
  const auto insertion = ui::InsertIntoName(name, selection.start, selection.end, incoming);
  if (insertion) {
    Select(edit, insertion->start, insertion->end);
    Default(edit, EM_REPLACESEL, TRUE, Param(insertion->text.c_str()));
  }
  // As the edit control does when typing meets the limit, the parent hears
  // afterwards that not all of it went in (screen readers are told the name
  // is full).
  const std::size_t went_in = insertion ? insertion->text.size() : 0;
  const std::size_t after = insertion ? insertion->name.size() : name.size();
  if (ui::StoppedAtTheLimit(incoming.size(), went_in, after))
    SendMessageW(GetParent(edit), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(edit), EN_MAXTEXT),
                 reinterpret_cast<LPARAM>(edit));
}

// A text set whole (another program's WM_SETTEXT, a screen reader's value,
// the name operations' own name): only what the rule keeps of it reaches
// the edit control, by one replacement that Undo takes back, the caret at
// the start as WM_SETTEXT leaves it.
void SetByTheRule(HWND edit, std::u16string_view incoming) {
  const std::u16string text = ReadWindowText(edit);
  const std::u16string name = ui::NameSetFromOutside(incoming);
  if (name == text) return;
  Select(edit, 0, text.size());
  Default(edit, EM_REPLACESEL, TRUE, Param(name.c_str()));
  Select(edit, 0, 0);
}

void DeleteWordBeforeCaret(HWND edit) {
  Selection selection = SelectionOf(edit);
  if (selection.start == selection.end) {
    selection.start = ui::WordStartBefore(ReadWindowText(edit), selection.end);
    if (selection.start == selection.end) return;
    Select(edit, selection.start, selection.end);
  }
  Default(edit, EM_REPLACESEL, TRUE, Param(u""));
}

// Backspace and Delete take a whole character: a caret next to a pair
// selects the pair first, which the key then deletes as a selection.
void SelectPairBesideCaret(HWND edit, bool before) {
  const Selection caret = SelectionOf(edit);
  const std::u16string text = ReadWindowText(edit);
  const std::size_t middle = before ? caret.start - 1 : caret.start + 1;
  if (caret.start == caret.end && ui::InsidePair(text, middle))
    Select(edit, caret.start, before ? middle - 1 : middle + 1);
}

// A character typed (WM_CHAR, WM_IME_CHAR): a surrogate pair arrives as two
// messages and goes in only whole, both halves or neither. The control
// characters (Backspace, the Ctrl shortcuts) are the edit control's own.
LRESULT OnCharacter(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, DWORD_PTR pending_high) {
  const auto unit = static_cast<char16_t>(wparam);
  if (unit == VK_BACK) SelectPairBesideCaret(edit, true);
  const auto waiting = static_cast<char16_t>(pending_high);
  if (IsHighSurrogate(unit) || waiting != 0)
    SetWindowSubclass(edit, &NameBoxProc, kSubclassId, IsHighSurrogate(unit) ? unit : 0);
  if (IsHighSurrogate(unit)) return 0;
  if (unit < u' ') return Default(edit, message, wparam, lparam);
  if (IsLowSurrogate(unit)) {
    if (waiting == 0) return 0;  // half a pair alone never goes in
    const char16_t pair[] = {waiting, unit};
    InsertByTheRule(edit, {pair, 2});
    return 0;
  }
  InsertByTheRule(edit, {&unit, 1});
  return 0;
}

// A character typed as one UTF-32 code (WM_UNICHAR): asked with
// UNICODE_NOCHAR, the box says it takes them.
LRESULT OnUnicodeCharacter(HWND edit, WPARAM code, LPARAM lparam) {
  if (code == UNICODE_NOCHAR) return TRUE;
  if (code > 0x10FFFF) return FALSE;
  if (code < 0x10000) return OnCharacter(edit, WM_CHAR, code, lparam, 0);
  const char16_t pair[] = {static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)),
                           static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF))};
  InsertByTheRule(edit, {pair, 2});
  return FALSE;
}

LRESULT OnKeyDown(HWND edit, WPARAM key, LPARAM lparam) {
  const bool control = GetKeyState(VK_CONTROL) < 0;
  if (key == VK_BACK && control && GetKeyState(VK_MENU) >= 0) {
    DeleteWordBeforeCaret(edit);
    return 0;
  }
  // Delete takes the character after the caret; Wine's Shift+Delete with
  // nothing selected the one before it.
  if (key == VK_DELETE && !control) SelectPairBesideCaret(edit, GetKeyState(VK_SHIFT) < 0);
  return Default(edit, WM_KEYDOWN, key, lparam);
}

// Out of line: inlined into the reporting wrapper below, its clean-ups
// would cost the program file 240 bytes.
[[gnu::noinline]] LRESULT HandleMessage(HWND edit, UINT message, WPARAM wparam, LPARAM lparam,
                                        DWORD_PTR pending_high) {
  switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR: return OnCharacter(edit, message, wparam, lparam, pending_high);
    case WM_UNICHAR: return OnUnicodeCharacter(edit, wparam, lparam);
    case WM_KEYDOWN: return OnKeyDown(edit, wparam, lparam);
    case WM_PASTE: InsertByTheRule(edit, HeldClipboard(edit).ReadPlainText()); return 0;
    case EM_REPLACESEL: InsertByTheRule(edit, TextParam(lparam)); return 0;
    case WM_SETTEXT: SetByTheRule(edit, TextParam(lparam)); return TRUE;
    // The limit the box was made with is the name's, whoever asks for
    // another later (EM_LIMITTEXT is the same message).
    case EM_SETLIMITTEXT: return 0;
    default: break;
  }
  return Default(edit, message, wparam, lparam);
}

// After any message: an end of the selection between the halves of a pair
// goes to the pair's end. The caret goes on the way it moved from
// `before`; a selection made at once (a click, EM_SETSEL) widens to whole
// characters.
void KeepWhole(HWND edit, Selection before) {
  const std::u16string text = ReadWindowText(edit);
  const Selection after = SelectionOf(edit);
  if (!ui::InsidePair(text, after.start) && !ui::InsidePair(text, after.end)) return;
  // The caret is the end that moved alone, else the selection's end.
  const bool start_moved = after.start != before.start && after.end == before.end;
  std::size_t caret = start_moved ? after.start : after.end;
  std::size_t anchor = start_moved ? after.end : after.start;
  caret = Whole(text, caret, caret > (start_moved ? before.start : before.end));
  anchor = after.start == after.end ? caret : Whole(text, anchor, anchor > caret);
  Select(edit, anchor, caret);
}

// Messages that only read the box, as the look after each message does.
bool OnlyReads(UINT message) {
  return message == WM_GETTEXT || message == WM_GETTEXTLENGTH || message == EM_GETSEL;
}

LRESULT CALLBACK NameBoxProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                             DWORD_PTR pending_high) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(edit, &NameBoxProc, kSubclassId);
    return Default(edit, message, wparam, lparam);
  }
  if (OnlyReads(message)) return Default(edit, message, wparam, lparam);
  // The name in the box stays as it was when a step fails: say so.
  LRESULT result = 0;
  const bool done = ui::RunReportingFailure(
      ui::kAfterFailedOperation,
      [&] {
        const Selection before = SelectionOf(edit);
        result = HandleMessage(edit, message, wparam, lparam, pending_high);
        KeepWhole(edit, before);
      },
      [edit](const std::string& text) { ShowError(GetAncestor(edit, GA_ROOT), text); });
  // Pastes another program posted while the report was open would fail
  // alike, one report after another: the user has just been told.
  MSG queued;
  if (!done && message == WM_PASTE)
    while (PeekMessageW(&queued, edit, WM_PASTE, WM_PASTE, PM_REMOVE)) {
    }
  return result;
}

}  // namespace

void AttachNameBoxBehaviour(HWND edit) {
  if (!SetWindowSubclass(edit, &NameBoxProc, kSubclassId, 0))
    ThrowLastError("Could not give the name box its behaviour");
}

}  // namespace kestrune::win32
