// A seeded random driver of the name box: typed characters and keys, IME
// characters, pastes, undo, caret moves, cuts, Add, and what other programs
// send (WM_SETTEXT, EM_REPLACESEL), in any order. After every step the box
// holds a sound name with the caret and selection on whole characters, the
// window stands, and no failure was reported; after a step that brings
// text in, the name is what the insertion rule gives for the name and
// selection before it (so a lost tail fails); after an undo, a name the box
// has shown.
//
// CTest runs a short drive; a longer one by hand:
//   KESTRUNE_DRIVER_SEED=7 KESTRUNE_DRIVER_STEPS=20000 wine win32_window_tests.exe
//       --gtest_filter=NameBoxDriver.*
// (Edit controls take no dropped text, so there are no drops to drive.)
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/color_table.h"
#include "ui/name_entry.h"
#include "ui/win32/text.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;

unsigned long FromEnvironment(const char* name, unsigned long otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtoul(value, nullptr, 10) : otherwise;
}

// Units the driver types and pastes: letters, a space, the colour codes
// and the other control characters, Ctrl+Backspace's U+007F, the line ends
// of Unicode, a pair's halves and some other characters.
const std::wstring kUnits =
    std::wstring(L"abcXYZ 09-\x01\x02\x08\x09\x0A\x0B\x0C\x0D\x1A\x1F\x7F\x85\xE9\x2028\x2029") +
    L"\xD83D\xDE00\xDE00\xD83D\xFFFD" + std::wstring(1, L'\0');

// Holds Shift and Control down, as the thread's key state tells them, for
// as long as it lives; both up afterwards.
class HeldModifiers {
 public:
  HeldModifiers(bool shift, bool control) { Set(shift, control); }
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;
  ~HeldModifiers() { Set(false, false); }

 private:
  static void Set(bool shift, bool control) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = keys[VK_LSHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = keys[VK_LCONTROL] = control ? 0x80 : 0;
    SetKeyboardState(keys);
  }
};

class NameBoxDriver : public MainWindowTest {
 protected:
  HWND Box() const { return Get(ControlId::NameBox); }

  std::wstring RandomText(std::size_t most) {
    std::wstring text(Pick(most + 1), L' ');
    for (wchar_t& unit : text) unit = kUnits[Pick(kUnits.size())];
    return text;
  }
  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }
  bool OneIn(std::size_t count) { return Pick(count) == 0; }

  // A key pressed as the keyboard's messages bring it, with the character
  // it types, if any, as TranslateMessage makes it.
  void Key(WORD key, bool shift, bool control, wchar_t typed = 0) {
    const HeldModifiers held(shift, control);
    SendMessageW(Box(), WM_KEYDOWN, key, 1);
    if (typed != 0) SendMessageW(Box(), WM_CHAR, typed, 1);
    if (typed != 0) waiting_high_ = 0;  // any character ends a pair waiting for its other half
    SendMessageW(Box(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
  }

  // The box's selection, anchor first where EM_GETSEL tells it.
  std::pair<std::size_t, std::size_t> Selection() const {
    DWORD start = 0, end = 0;
    SendMessageW(Box(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }

  // What the rule makes of the box's name with `incoming` (up to a NUL, as
  // the message carries it) in place of its selection.
  std::wstring Ruled(const std::wstring& incoming) const {
    const std::wstring name = TextOf(Box());
    const auto [start, end] = Selection();
    const std::u16string line(incoming.c_str(), incoming.c_str() + wcslen(incoming.c_str()));
    const auto insertion = ui::InsertIntoName(std::u16string(name.begin(), name.end()), start, end, line);
    return insertion ? std::wstring(insertion->name.begin(), insertion->name.end()) : name;
  }

  // What the rule makes of characters typed one message each: a pair's
  // halves go in together, a half alone not at all. Characters below
  // U+0020 are the edit control's own keys: nothing is modelled for a step
  // with one.
  std::optional<std::wstring> Typed(const std::wstring& units) {
    std::wstring name = TextOf(Box());
    auto [anchor, caret] = Selection();
    // A low half first, after a high half typed steps ago, is left
    // unmodelled: which messages between them end the wait is the box's
    // own affair.
    bool modelled = !(waiting_high_ != 0 && !units.empty() && units[0] >= 0xDC00 && units[0] <= 0xDFFF);
    for (const wchar_t unit : units) {
      const wchar_t waiting = waiting_high_;
      waiting_high_ = unit >= 0xD800 && unit <= 0xDBFF ? unit : 0;
      if (unit < 0x20) modelled = false;
      if (!modelled || waiting_high_ != 0) continue;
      std::u16string incoming(1, static_cast<char16_t>(unit));
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        if (waiting == 0) continue;
        incoming.insert(incoming.begin(), static_cast<char16_t>(waiting));
      }
      const auto insertion =
          ui::InsertIntoName(std::u16string(name.begin(), name.end()), anchor, caret, incoming);
      if (!insertion) continue;
      name.assign(insertion->name.begin(), insertion->name.end());
      anchor = caret = insertion->caret;
    }
    if (!modelled) return std::nullopt;
    return name;
  }

  // One step, at random; returns what it did, for the log of a failure,
  // and sets `expected_` to the name the rule gives where it is modelled.
  std::wstring Step() {
    const HWND box = Box();
    expected_.reset();
    undo_ = false;
    switch (Pick(12)) {
      case 0: {  // typed characters, a pair as its two messages
        const std::wstring text = RandomText(3);
        expected_ = Typed(text);
        for (const wchar_t unit : text) {
          SendMessageW(box, WM_CHAR, unit, 1);
          shown_.insert(TextOf(box));
        }
        return L"WM_CHAR " + Escaped(text);
      }
      case 1: {  // an IME's result, as characters or as IME characters
        const std::wstring text = RandomText(6);
        const UINT message = OneIn(2) ? WM_IME_CHAR : WM_CHAR;
        expected_ = Typed(text);
        for (const wchar_t unit : text) {
          SendMessageW(box, message, unit, 1);
          shown_.insert(TextOf(box));
        }
        return std::wstring(message == WM_IME_CHAR ? L"WM_IME_CHAR " : L"IME WM_CHAR ") + Escaped(text);
      }
      case 2: {  // editing and moving keys, with or without Shift and Control
        const struct {
          WORD key;
          wchar_t typed;
          const wchar_t* name;
        } keys[] = {{VK_BACK, L'\b', L"Backspace"}, {VK_DELETE, 0, L"Delete"}, {VK_LEFT, 0, L"Left"},
                    {VK_RIGHT, 0, L"Right"},        {VK_HOME, 0, L"Home"},     {VK_END, 0, L"End"}};
        const auto& key = keys[Pick(std::size(keys))];
        const bool shift = OneIn(2), control = OneIn(3);
        // Windows' edit control types U+007F for Ctrl+Backspace.
        const wchar_t typed = key.key == VK_BACK && control ? 0x7F : key.typed;
        Key(key.key, shift, control, typed);
        return std::wstring(shift ? L"Shift+" : L"") + (control ? L"Ctrl+" : L"") + key.name;
      }
      case 3: {  // a paste, by message or by Ctrl+V
        const std::wstring text = RandomText(20);
        SetClipboardText(text);
        if (OneIn(2)) {
          expected_ = Ruled(text);
          SendMessageW(box, WM_PASTE, 0, 0);
          return L"WM_PASTE " + Escaped(text);
        }
        Key('V', false, true, 0x16);
        return L"Ctrl+V " + Escaped(text);
      }
      case 4: {  // undo, in each of its ways
        const int way = static_cast<int>(Pick(3));
        undo_ = true;
        if (way == 0) SendMessageW(box, EM_UNDO, 0, 0);
        if (way == 1) SendMessageW(box, WM_UNDO, 0, 0);
        if (way == 2) Key('Z', false, true, 0x1A);
        return way == 0 ? L"EM_UNDO" : way == 1 ? L"WM_UNDO" : L"Ctrl+Z";
      }
      case 5: {  // a caret or a selection set from outside, in range or not
        const int start = static_cast<int>(Pick(20)) - 1, end = static_cast<int>(Pick(20)) - 1;
        SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(start), end);
        return L"EM_SETSEL " + std::to_wstring(start) + L" " + std::to_wstring(end);
      }
      case 6: {  // another program's or a screen reader's whole text
        const std::wstring text = RandomText(24);
        const std::u16string sent(text.c_str(), text.c_str() + wcslen(text.c_str()));
        const std::u16string name = ui::NameSetFromOutside(sent);
        expected_ = std::wstring(name.begin(), name.end());
        SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        return L"WM_SETTEXT " + Escaped(text);
      }
      case 7: {  // another program's replacement of the selection
        const std::wstring text = RandomText(8);
        expected_ = Ruled(text);
        SendMessageW(box, EM_REPLACESEL, OneIn(2), reinterpret_cast<LPARAM>(text.c_str()));
        return L"EM_REPLACESEL " + Escaped(text);
      }
      case 8: {  // cut and delete of the selection
        const bool cut = OneIn(2);
        SendMessageW(box, cut ? WM_CUT : WM_CLEAR, 0, 0);
        return cut ? L"WM_CUT" : L"WM_CLEAR";
      }
      case 9: {  // Add, with a colour chosen or a text that names none
        const auto table = ColorTable();
        const std::u16string_view label = table[Pick(table.size())].label;
        const std::wstring chosen = OneIn(5) ? L"no colour" : std::wstring(label.begin(), label.end());
        SetWindowTextW(Get(ControlId::ColorChooser), chosen.c_str());
        SendMessageW(Get(ControlId::AddButton), BM_CLICK, 0, 0);
        return L"Add " + chosen;
      }
      case 10: {  // a limit asked for from outside
        const WPARAM limit = Pick(20);
        SendMessageW(box, EM_SETLIMITTEXT, limit, 0);
        return L"EM_SETLIMITTEXT " + std::to_wstring(limit);
      }
      default: {  // what the queue holds: posted messages, a repaint
        Pump(0);
        return L"pump";
      }
    }
  }

  // Where the caret and the selection stand: in the text, never between
  // the halves of a pair.
  ::testing::AssertionResult SelectionOnWholeCharacters(const std::wstring& text) {
    DWORD start = 0, end = 0;
    SendMessageW(Box(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    for (const DWORD at : {start, end}) {
      if (at > text.size())
        return ::testing::AssertionFailure() << "selection end " << at << " past the text";
      if (at > 0 && at < text.size() && text[at - 1] >= 0xD800 && text[at - 1] <= 0xDBFF)
        return ::testing::AssertionFailure() << "selection end " << at << " between a pair's halves";
    }
    return ::testing::AssertionSuccess();
  }

  static std::wstring Escaped(const std::wstring& text) {
    std::wstring out = L"\"";
    for (const wchar_t unit : text) {
      if (unit >= 0x20 && unit < 0x7F) {
        out += unit;
      } else {
        wchar_t code[8];
        swprintf(code, 8, L"\\x%04X", static_cast<unsigned>(unit));
        out += code;
      }
    }
    return out + L"\"";
  }

  std::mt19937 random_;
  wchar_t waiting_high_ = 0;              // the model's high half typed last
  std::optional<std::wstring> expected_;  // the name the rule gives after this step
  bool undo_ = false;                     // this step was an undo
  std::set<std::wstring> shown_;          // every name the box has shown
};

TEST_F(NameBoxDriver, TheNameStaysSoundAfterEveryStep) {
  const unsigned long seed = FromEnvironment("KESTRUNE_DRIVER_SEED", 1);
  const unsigned long steps = FromEnvironment("KESTRUNE_DRIVER_STEPS", 600);
  random_.seed(seed);
  const ReportBoxes reports(0);
  const HWND main = window_->handle();
  SetFocus(Box());
  std::deque<std::wstring> last;  // the steps that led to a failure
  shown_.insert(TextOf(Box()));
  for (unsigned long step = 1; step <= steps; ++step) {
    const std::wstring what = Step();
    last.push_back(what + L" -> " + Escaped(TextOf(Box())));
    if (last.size() > 12) last.pop_front();
    const auto trace = [&] {
      std::string said =
          "seed " + std::to_string(seed) + ", step " + std::to_string(step) + "; the last steps:";
      for (const std::wstring& done : last) said += "\n  " + Narrow(done);
      return said;
    };
    ASSERT_TRUE(IsWindow(main) && IsWindow(Box())) << "the window is gone; " << trace();
    const std::wstring text = TextOf(Box());
    ASSERT_TRUE(IsSoundName(text)) << Narrow(Escaped(text)) << "; " << trace();
    ASSERT_TRUE(SelectionOnWholeCharacters(text)) << Narrow(Escaped(text)) << "; " << trace();
    ASSERT_EQ(reports.seen(), 0) << Narrow(reports.first_text()) << "; " << trace();
    if (expected_) {
      ASSERT_EQ(Narrow(Escaped(text)), Narrow(Escaped(*expected_))) << "what the rule gives; " << trace();
    }
    if (undo_) {
      ASSERT_TRUE(shown_.count(text) > 0)
          << "undo made a name never shown: " << Narrow(Escaped(text)) << "; " << trace();
    }
    shown_.insert(text);
  }
}

}  // namespace
}  // namespace kestrune::win32::testing
