#include "name_box_edit.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "error_report.h"
#include "failure_report.h"
#include "name_entry.h"
#include "name_limit.h"
#include "system_error.h"
#include "text.h"
#include "win32_name_controls.h"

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

Selection SelectionOf(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// The edit control's own handling, past this subclass.
LRESULT Default(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefSubclassProc(edit, message, wparam, lparam);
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
  const std::u16string_view fitting = ui::HeadThatFits(head, std::u16string_view(text).substr(end));
  if (fitting.size() <= start && !inserted.empty()) return 0;
  const std::wstring going_in = ToWide(fitting.substr(start));
  return Default(edit, EM_REPLACESEL, can_undo, reinterpret_cast<LPARAM>(going_in.c_str()));
}

// The clipboard held open, and its text held locked, for as long as they
// are read.
class OpenClipboardFor {
 public:
  explicit OpenClipboardFor(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
  OpenClipboardFor(const OpenClipboardFor&) = delete;
  OpenClipboardFor& operator=(const OpenClipboardFor&) = delete;
  ~OpenClipboardFor() {
    if (open_) CloseClipboard();
  }
  bool open() const { return open_; }

 private:
  bool open_;
};

class LockedText {
 public:
  explicit LockedText(HANDLE data)
      : data_(data), units_(data != nullptr ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr) {}
  LockedText(const LockedText&) = delete;
  LockedText& operator=(const LockedText&) = delete;
  ~LockedText() {
    if (units_ != nullptr) GlobalUnlock(data_);
  }
  // The text ends at its terminator, or at the end of the memory holding it.
  std::wstring_view text() const {
    if (units_ == nullptr) return {};
    const std::size_t room = GlobalSize(data_) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < room && units_[length] != L'\0') ++length;
    return {units_, length};
  }

 private:
  HANDLE data_;
  const wchar_t* units_;
};

// The clipboard's text up to its first line end, as a single-line edit
// control pastes it; empty when there is none or the clipboard is busy.
std::u16string ClipboardFirstLine(HWND edit) {
  const OpenClipboardFor clipboard(edit);
  if (!clipboard.open()) return {};
  const LockedText locked(GetClipboardData(CF_UNICODETEXT));
  const std::wstring_view text = locked.text();
  std::wstring_view first = text.substr(0, text.find(L'\n'));
  if (first.size() < text.size() && first.ends_with(L'\r')) first.remove_suffix(1);
  return FromWide(first);
}

void DeleteWordBeforeCaret(HWND edit) {
  Selection selection = SelectionOf(edit);
  if (selection.start == selection.end) {
    selection.start = ui::WordStartBefore(ReadWindowText(edit), selection.end);
    if (selection.start == selection.end) return;
    SendMessageW(edit, EM_SETSEL, selection.start, static_cast<LPARAM>(selection.end));
  }
  Default(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
}

// A character typed: a surrogate pair arrives as two messages and goes in
// only whole, both halves or neither.
LRESULT OnCharacter(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, DWORD_PTR pending_high) {
  const auto unit = static_cast<char16_t>(wparam);
  if (unit == kDelete) return 0;
  const auto waiting = static_cast<char16_t>(pending_high);
  if (IsHighSurrogate(unit) || waiting != 0)
    SetWindowSubclass(edit, &NameBoxProc, kSubclassId, IsHighSurrogate(unit) ? unit : 0);
  if (IsHighSurrogate(unit)) return 0;
  if (IsLowSurrogate(unit)) {
    if (waiting == 0) return 0;  // half a pair alone never goes in
    const std::u16string pair{waiting, unit};
    return ReplaceSelection(edit, pair, TRUE);
  }
  return Default(edit, message, wparam, lparam);
}

LRESULT OnSetText(HWND edit, WPARAM wparam, LPARAM lparam) {
  const auto* text = reinterpret_cast<const wchar_t*>(lparam);
  const std::u16string whole = text != nullptr ? FromWide(text) : std::u16string();
  const std::u16string_view clipped = ClipName(whole);
  if (clipped.size() == whole.size()) return Default(edit, WM_SETTEXT, wparam, lparam);
  const std::wstring kept = ToWide(clipped);
  return Default(edit, WM_SETTEXT, wparam, reinterpret_cast<LPARAM>(kept.c_str()));
}

LRESULT HandleMessage(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, DWORD_PTR pending_high) {
  switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR: return OnCharacter(edit, message, wparam, lparam, pending_high);
    case WM_KEYDOWN:
      if (wparam == VK_BACK && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
        DeleteWordBeforeCaret(edit);
        return 0;
      }
      break;
    case WM_PASTE:
      if (const std::u16string line = ClipboardFirstLine(edit); !line.empty())
        ReplaceSelection(edit, line, TRUE);
      return 0;
    case EM_REPLACESEL: {
      const auto* text = reinterpret_cast<const wchar_t*>(lparam);
      return ReplaceSelection(edit, text != nullptr ? FromWide(text) : std::u16string(), wparam);
    }
    case WM_SETTEXT: return OnSetText(edit, wparam, lparam);
    default: break;
  }
  return Default(edit, message, wparam, lparam);
}

LRESULT CALLBACK NameBoxProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                             DWORD_PTR pending_high) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(edit, &NameBoxProc, kSubclassId);
    return Default(edit, message, wparam, lparam);
  }
  // The name in the box stays as it was when a step fails: say so.
  LRESULT result = 0;
  ui::RunReportingFailure(
      ui::kAfterFailedOperation, [&] { result = HandleMessage(edit, message, wparam, lparam, pending_high); },
      [edit](const std::string& text) { ShowError(GetAncestor(edit, GA_ROOT), text); });
  return result;
}

}  // namespace

void AttachNameBoxBehaviour(HWND edit) {
  if (!SetWindowSubclass(edit, &NameBoxProc, kSubclassId, 0))
    ThrowLastError("Could not give the name box its behaviour");
}

}  // namespace kestrune::win32
