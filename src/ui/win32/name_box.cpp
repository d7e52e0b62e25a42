#include "ui/win32/name_box.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "core/name_limit.h"
#include "ui/failure_report.h"
#include "ui/name_entry.h"
#include "ui/win32/clipboard.h"
#include "ui/win32/error_report.h"
#include "ui/win32/name_controls.h"
#include "ui/win32/system_error.h"

namespace kestrune::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;
// The character Windows' edit control inserts for Ctrl+Backspace.
constexpr char16_t kDelete = 0x7F;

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

// Whether `at` stands between the two halves of a surrogate pair.
bool InsidePair(std::u16string_view text, std::size_t at) {
  return at > 0 && at < text.size() && IsHighSurrogate(text[at - 1]) && IsLowSurrogate(text[at]);
}

// `at`, or the nearest end of the pair it stands in, onward or back.
std::size_t Whole(std::u16string_view text, std::size_t at, bool onward) {
  if (!InsidePair(text, at)) return at;
  return onward ? at + 1 : at - 1;
}

// The text as the rule for text from outside lets it in: what the box holds
// after any change.
std::u16string Sound(std::u16string_view text) {
  std::u16string sound = ui::TextFromOutside(text);
  sound.resize(ClipName(sound).size());
  return sound;
}

// Puts `inserted` in place of the selection, as much of it as fits in whole
// characters; when nothing of it fits, nothing changes and the caret stays.
LRESULT ReplaceSelection(HWND edit, std::u16string_view inserted, WPARAM can_undo) {
  const std::u16string text = ReadWindowText(edit);
  const Selection selection = SelectionOf(edit);
  const std::size_t start = std::min(selection.start, text.size());
  const std::size_t end = std::clamp(selection.end, start, text.size());
  std::u16string head = text.substr(0, start);
  head += inserted;
  const std::size_t fitting = ui::HeadThatFits(head, std::u16string_view(text).substr(end)).size();
  // As the edit control does when typing meets the limit, the parent hears
  // afterwards that not all of it went in (screen readers are told the name
  // is full).
  const bool cut = fitting < head.size();
  LRESULT result = 0;
  if (fitting > start) {
    head.resize(fitting);
    result = Default(edit, EM_REPLACESEL, can_undo, Param(head.c_str() + start));
  }
  if (cut)
    SendMessageW(GetParent(edit), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(edit), EN_MAXTEXT),
                 reinterpret_cast<LPARAM>(edit));
  return result;
}

// A replacement from outside: an empty one deletes the selection; any other
// goes in by the rule, and when nothing of it may, nothing changes.
LRESULT ReplaceSelectionFromOutside(HWND edit, std::u16string_view text, WPARAM can_undo) {
  if (text.empty()) return Default(edit, EM_REPLACESEL, can_undo, Param(u""));
  return ReplaceSelection(edit, ui::TextFromOutside(text), can_undo);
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
  if (caret.start == caret.end && InsidePair(text, middle))
    Select(edit, caret.start, before ? middle - 1 : middle + 1);
}

// A character typed: a surrogate pair arrives as two messages and goes in
// only whole, both halves or neither.
LRESULT OnCharacter(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, DWORD_PTR pending_high) {
  const auto unit = static_cast<char16_t>(wparam);
  if (unit == kDelete) return 0;
  if (unit == VK_BACK) SelectPairBesideCaret(edit, true);
  const auto waiting = static_cast<char16_t>(pending_high);
  if (IsHighSurrogate(unit) || waiting != 0)
    SetWindowSubclass(edit, &NameBoxProc, kSubclassId, IsHighSurrogate(unit) ? unit : 0);
  if (IsHighSurrogate(unit)) return 0;
  if (IsLowSurrogate(unit)) {
    if (waiting == 0) return 0;  // half a pair alone never goes in
    const char16_t pair[] = {waiting, unit};
    return ReplaceSelection(edit, {pair, 2}, TRUE);
  }
  return Default(edit, message, wparam, lparam);
}

LRESULT OnKeyDown(HWND edit, WPARAM key, LPARAM lparam) {
  const bool control = GetKeyState(VK_CONTROL) < 0;
  if (key == VK_BACK && control && GetKeyState(VK_MENU) >= 0) {
    DeleteWordBeforeCaret(edit);
    return 0;
  }
  if (key == VK_DELETE && !control && GetKeyState(VK_SHIFT) >= 0) SelectPairBesideCaret(edit, false);
  return Default(edit, WM_KEYDOWN, key, lparam);
}

// Out of line: inlined into the reporting wrapper below, its clean-ups
// would cost the program file 240 bytes.
[[gnu::noinline]] LRESULT HandleMessage(HWND edit, UINT message, WPARAM wparam, LPARAM lparam,
                                        DWORD_PTR pending_high) {
  switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR: return OnCharacter(edit, message, wparam, lparam, pending_high);
    case WM_KEYDOWN: return OnKeyDown(edit, wparam, lparam);
    case WM_PASTE:
      ReplaceSelection(edit, ui::TextFromOutside(HeldClipboard(edit).ReadPlainText()), TRUE);
      return 0;
    case EM_REPLACESEL: return ReplaceSelectionFromOutside(edit, TextParam(lparam), wparam);
    // The limit the box was made with is the name's, whoever asks for
    // another later (EM_LIMITTEXT is the same message).
    case EM_SETLIMITTEXT: return 0;
    default: break;
  }
  return Default(edit, message, wparam, lparam);
}

// Makes the box's `text` into `sound`, which keeps some of its units in
// their order, by one replacement that can be undone: what lies between the
// start and the end the two have in common. Next to the control's own last
// change (Wine's Shift+Delete taking half a pair), the control adds it to
// what Undo brings back, where a new text would empty the undo history.
void Mend(HWND edit, std::u16string_view text, std::u16string_view sound) {
  std::size_t same_start = 0;
  while (same_start < sound.size() && text[same_start] == sound[same_start]) ++same_start;
  std::size_t same_end = 0;
  while (same_start + same_end < sound.size() &&
         text[text.size() - 1 - same_end] == sound[sound.size() - 1 - same_end])
    ++same_end;
  Select(edit, same_start, text.size() - same_end);
  const std::u16string kept(sound.substr(same_start, sound.size() - same_start - same_end));
  Default(edit, EM_REPLACESEL, TRUE, Param(kept.c_str()));
}

// After any message: a text that is not sound (left by a path this subclass
// does not know, or set whole by WM_SETTEXT, where the name operations
// write a name they have clipped already and another program anything) is
// mended, each end of the selection kept after what stays of the text
// before it; and an end of the selection between the halves of a pair goes
// to the pair's end. The caret goes on the way it moved from
// `before`; a selection made at once (a click, EM_SETSEL) widens to whole
// characters.
void KeepWhole(HWND edit, Selection before) {
  const std::u16string text = ReadWindowText(edit);
  const Selection after = SelectionOf(edit);
  if (const std::u16string sound = Sound(text); sound != text) {
    const auto place = [&](std::size_t at) {
      return std::min(Sound({text.data(), std::min(at, text.size())}).size(), sound.size());
    };
    const Selection kept{place(after.start), place(after.end)};
    Mend(edit, text, sound);
    Select(edit, kept.start, kept.end);
    return;
  }
  if (!InsidePair(text, after.start) && !InsidePair(text, after.end)) return;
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
  ui::RunReportingFailure(
      ui::kAfterFailedOperation,
      [&] {
        const Selection before = SelectionOf(edit);
        result = HandleMessage(edit, message, wparam, lparam, pending_high);
        KeepWhole(edit, before);
      },
      [edit](const std::string& text) { ShowError(GetAncestor(edit, GA_ROOT), text); });
  return result;
}

}  // namespace

void AttachNameBoxBehaviour(HWND edit) {
  if (!SetWindowSubclass(edit, &NameBoxProc, kSubclassId, 0))
    ThrowLastError("Could not give the name box its behaviour");
}

}  // namespace kestrune::win32
