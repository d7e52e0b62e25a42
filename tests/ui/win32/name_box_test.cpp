// The name box as the user and other programs meet it: at most 15 units in
// whole characters whatever brings text in, text from outside taken by the
// one rule (a single line, no TABs, no halves of characters), the caret and
// the selection on whole characters, a limit that cannot be changed from
// outside, and Ctrl+Backspace deleting the word before the caret.
#include <oleacc.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/win32/com.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;
using Range = std::pair<DWORD, DWORD>;

// Two units, because wchar_t has 16 bits on Windows; it uses up two of the fifteen places.
const std::wstring kGrin = L"\U0001F600";         // a surrogate pair
// U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, are added to 0xD800 and its lower ten,
// 0x200, to 0xDC00. Either one alone is half a character.
constexpr wchar_t kHigh = 0xD83D, kLow = 0xDE00;  // its halves
// The pair's halves at 2 and 3: position 3 stands between them.
const std::wstring kPairInside = L"ab" + kGrin + L"cd";

class NameBoxTest : public MainWindowTest {
 protected:
  HWND Box() const { return Get(ControlId::NameBox); }
  std::wstring Text() const { return TextOf(Box()); }
  // Puts the box into a known state. The text goes in as WM_SETTEXT, so it passes the box's own
  // rule and must already be sound to arrive unchanged. The caret is set last, since replacing the
  // text moves it.
  void Start(const std::wstring& text, int caret) {
    SetWindowTextW(Box(), text.c_str());
    SetFocus(Box());
    SendMessageW(Box(), EM_SETSEL, static_cast<WPARAM>(caret), caret);
    Pump(50);
  }
  // The lower end comes first, whichever way the selection was made; equal ends mean a bare caret.
  Range Selection() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Box(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
};

// Thirteen letters leave room for both halves, fourteen for one. A check of the limit unit by unit
// would let the high half into the fifteenth place and leave it there alone.
TEST_F(NameBoxTest, TypedCharacterThatDoesNotFitWholeStaysOut) {
  Start(L"abcdefghijklm", 13);
  TypeText(kGrin);
  EXPECT_EQ(Text(), L"abcdefghijklm" + kGrin) << "two units free: the pair goes in";

  Start(L"abcdefghijklmn", 14);
  TypeText(kGrin);
  EXPECT_EQ(Text(), L"abcdefghijklmn") << "one unit free: neither half goes in";
  EXPECT_EQ(Selection(), Range(14, 14)) << "the caret stays";
  // Shows that the refused pair leaves nothing behind that would swallow or spoil the next
  // character.
  TypeText(L"z");
  EXPECT_EQ(Text(), L"abcdefghijklmnz") << "what follows is typed as usual";

  Start(L"abcdefghijklmn", 3);
  TypeText(kGrin);
  EXPECT_EQ(Text(), L"abcdefghijklmn") << "nor in the middle";
  EXPECT_EQ(Selection(), Range(3, 3));
}

// What is pasted is cut to the free room; the text already in the box is never pushed out to make
// space.
TEST_F(NameBoxTest, PasteTakesTheWholeCharactersThatFit) {
  struct Case {
    const char* what;
    std::wstring before;
    int caret;
    std::wstring clipboard, after;
    DWORD caret_after;
  };
  // In the first case two units are free: x takes one, the pair needs two and stops the paste, and
  // y is not moved up into the gap although it would fit. In the TAB case three units are free and
  // the TABs are dropped before counting, so xyz goes in whole.
  const Case cases[] = {
      {"pair across the limit", L"abcdefghijklm", 13, L"x" + kGrin + L"y", L"abcdefghijklmx", 14},
      {"pair that fits", L"abcdefghijk", 11, L"x" + kGrin + L"y", L"abcdefghijkx" + kGrin + L"y", 15},
      {"in the middle, the text after the caret kept", L"abcdefghijklm", 2, L"x" + kGrin, L"abxcdefghijklm",
       3},
      {"first line only", L"Bob", 3, L"by\r\nnext line", L"Bobby", 5},
      {"TABs take no room", L"abcdefghijkl", 12, L"\t\t\txyz", L"abcdefghijklxyz", 15},
      {"nothing fits", L"abcdefghijklmno", 15, L"x", L"abcdefghijklmno", 15},
      {"nothing may go in: the selection stays", L"Bob", 3, L"\r\nnext line", L"Bob", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.before, c.caret);
    SetClipboardText(c.clipboard);
    // The real key path, so the box's handling of Ctrl+V is tested along with the paste.
    PressWithControl('V');
    EXPECT_EQ(Text(), c.after);
    EXPECT_EQ(Selection(), Range(c.caret_after, c.caret_after));
  }
}

// Every way is tried with every case, so a way that bypasses the rule fails under its own name in
// the trace.
TEST_F(NameBoxTest, TextFromOutsideGoesInByOneRuleOnEveryWayIn) {
  // Each way text comes into the box from outside.
  struct WayIn {
    const char* what;
    // Must leave the box as that way would; the box is empty with the caret at 0 when it is
    // called.
    std::function<void(const std::wstring& text)> bring;
  };
  const HWND box = Box();
  const WayIn ways[] = {
      {"pasted with Ctrl+V",
       [this](const std::wstring& text) {
         SetClipboardText(text);
         PressWithControl('V');
       }},
      {"WM_SETTEXT from another program",
       [box](const std::wstring& text) {
         SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
       }},
      {"EM_REPLACESEL from another program",
       [box](const std::wstring& text) {
         SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
       }},
      {"a screen reader's value",
       [box](const std::wstring& text) {
         ComPtr<IAccessible> accessible;
         // A failed ASSERT leaves only this lambda, not the test; the comparison of the text
         // afterwards still runs.
         ASSERT_EQ(AccessibleObjectFromWindow(box, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                              accessible.ReceiveVoid()),
                   S_OK);
         // Names the object itself rather than one of its children.
         VARIANT self{};
         self.vt = VT_I4;
         self.lVal = CHILDID_SELF;
         // The given length carries the null inside "ab\0cd" along, whereas the ways that use
         // c_str() hand over a text that ends there.
         const BSTR value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
         EXPECT_EQ(accessible.get()->put_accValue(self, value), S_OK);
         // The caller keeps ownership of a string passed in, so it is freed here even if the call
         // failed.
         SysFreeString(value);
       }},
  };
  struct Case {
    const char* what;
    std::wstring text, kept;
  };
  // Some literals are split because a hex escape runs on over every hex digit: "\x85cd" in one
  // piece would be a single escape. The NUL case gives its length, 5, since the text would
  // otherwise end at the null. In the last case the pair would need places 15 and 16, so the text
  // ends after n and the x is dropped too.
  const Case cases[] = {
      {"CR ends it", L"x\ry\tz", L"x"},
      {"LF ends it", L"Bob\nsecond", L"Bob"},
      {"NUL ends it", std::wstring(L"ab\0cd", 5), L"ab"},
      {"NEL ends it",
       L"ab\x85"
       L"cd",
       L"ab"},
      {"line and paragraph separators end it",
       L"a\x2028"
       L"b\x2029"
       L"c",
       L"a"},
      {"TAB dropped", L"a\tb", L"ab"},
      {"lone halves dropped", std::wstring{L'a', kLow, L'b', kHigh, L'c'}, L"abc"},
      {"pairs kept", kGrin + L"b" + kGrin, kGrin + L"b" + kGrin},
      {"colour codes kept", L"Bob\x01\x02\x1F", L"Bob\x01\x02\x1F"},
      {"the limit after the rule: TABs take no room", L"\t\t\tabcdefghijklmnopq", L"abcdefghijklmno"},
      {"the limit in whole characters", L"abcdefghijklmn" + kGrin + L"x", L"abcdefghijklmn"},
  };
  for (const auto& way : ways) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(way.what) + ": " + c.what);
      // All ways but WM_SETTEXT insert at the caret, so without emptying the box the cases would
      // pile up.
      Start(L"", 0);
      way.bring(c.text);
      Pump(50);
      EXPECT_EQ(Text(), c.kept);
    }
  }
  // What Copy Name puts on the clipboard is what the box holds.
  Start(L"", 0);
  // The TAB and the lone low half are dropped and the colour code stays, leaving three units.
  SendMessageW(Box(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"a\tb\xDE00\x01"));
  Click(ControlId::CopyNameButton);
  EXPECT_EQ(ClipboardText(), L"ab\x01");
}

// "Hero" with the caret after "He" (or "er" selected), then something comes
// in on each road: a line end in it never takes the name's tail, and Ctrl+Z
// or EM_UNDO brings back "Hero".
TEST_F(NameBoxTest, EveryRoadKeepsTheNamesTailAndUndoBringsBackTheNameBefore) {
  const HWND box = Box();
  const auto send = [box](UINT message, WPARAM wparam, const wchar_t* text = nullptr) {
    SendMessageW(box, message, wparam, reinterpret_cast<LPARAM>(text));
  };
  const auto units = [send](UINT message, const std::wstring& text) {
    for (const wchar_t unit : text) send(message, unit);
  };
  const auto set_value = [box](const std::wstring& text) {
    ComPtr<IAccessible> accessible;
    ASSERT_EQ(AccessibleObjectFromWindow(box, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         accessible.ReceiveVoid()),
              S_OK);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const BSTR value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    EXPECT_EQ(accessible.get()->put_accValue(self, value), S_OK);
    SysFreeString(value);
  };
  struct Case {
    const char* what;
    bool selected;  // "er" selected, else the caret after "He"
    std::function<void()> road;
    std::wstring after;
  };
  const Case cases[] = {
      {"WM_CHAR x, U+2028", false, [&] { units(WM_CHAR, L"x\x2028"); }, L"Hexro"},
      {"WM_CHAR x, U+2029", false, [&] { units(WM_CHAR, L"x\x2029"); }, L"Hexro"},
      {"WM_CHAR x, U+0085", false, [&] { units(WM_CHAR, L"x\x0085"); }, L"Hexro"},
      {"WM_IME_CHAR x, U+2028", false, [&] { units(WM_IME_CHAR, L"x\x2028"); }, L"Hexro"},
      {"WM_IME_CHAR x, U+0085", false, [&] { units(WM_IME_CHAR, L"x\x0085"); }, L"Hexro"},
      {"WM_UNICHAR x, U+2029", false,
       [&] {
         send(WM_UNICHAR, 'x');
         send(WM_UNICHAR, 0x2029);
       },
       L"Hexro"},
      {"WM_UNICHAR of a pair", false, [&] { send(WM_UNICHAR, 0x1F600); }, L"He" + kGrin + L"ro"},
      {"WM_CHAR of a lone low half over a selection", true, [&] { send(WM_CHAR, kLow); }, L"Hero"},
      {"WM_CHAR x, then a lone low half", false,
       [&] {
         units(WM_CHAR, L"x");
         send(WM_CHAR, kLow);
       },
       L"Hexro"},
      {"WM_CHAR x, DEL", false, [&] { units(WM_CHAR, L"x\x7F"); }, L"Hexro"},
      {"paste with a line feed", false,
       [&] {
         SetClipboardText(L"x\ny");
         PressWithControl('V');
       },
       L"Hexro"},
      {"paste with a line separator over a selection", true,
       [&] {
         SetClipboardText(L"x\x2028y");
         PressWithControl('V');
       },
       L"Hxo"},
      {"EM_REPLACESEL with a line feed", false, [&] { send(EM_REPLACESEL, TRUE, L"x\ny"); }, L"Hexro"},
      {"EM_REPLACESEL without undo asked", false, [&] { send(EM_REPLACESEL, FALSE, L"x\x0085y"); }, L"Hexro"},
      {"EM_REPLACESEL of a line end alone", false, [&] { send(EM_REPLACESEL, TRUE, L"\n"); }, L"Hero"},
      {"WM_SETTEXT of two lines", false, [&] { send(WM_SETTEXT, 0, L"Bob\tby\r\nnext"); }, L"Bobby"},
      {"a screen reader's value", false, [&] { set_value(L"Bob\tby\x2028next"); }, L"Bobby"},
  };
  for (const bool by_key : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (by_key ? ", Ctrl+Z" : ", EM_UNDO"));
      Start(L"Hero", 2);
      if (c.selected) SendMessageW(box, EM_SETSEL, 1, 3);
      SendMessageW(box, EM_EMPTYUNDOBUFFER, 0, 0);
      c.road();
      Pump(50);
      EXPECT_EQ(Text(), c.after);
      if (by_key)
        PressWithControl('Z');
      else
        SendMessageW(box, EM_UNDO, 0, 0);
      Pump(20);
      EXPECT_EQ(Text(), L"Hero");
    }
  }
}

// A text of any length: the edit control is given only what the rule keeps.
TEST_F(NameBoxTest, AHugeTextSetLeavesASoundName) {
  std::wstring huge(2'000'000, L'a');
  huge[1] = L'\n';
  for (const std::wstring& text : {std::wstring(2'000'000, L'x'), huge}) {
    Start(L"Hero", 2);
    SendMessageW(Box(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    Pump(20);
    EXPECT_EQ(Text(), text.substr(0, text[1] == L'\n' ? 1 : 15));
    PressWithControl('Z');
    EXPECT_EQ(Text(), L"Hero");
  }
  EXPECT_TRUE(IsWindow(window_->handle()));
}

TEST_F(NameBoxTest, TextFromOtherProgramsIsClippedInWholeCharactersAndCopiedSo) {
  // WM_SETTEXT is how another program, or UI Automation's value pattern,
  // writes into an edit control.
  const std::wstring twenty = L"abcdefghijklmnopqrst";
  SendMessageW(Box(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(twenty.c_str()));
  EXPECT_EQ(Text(), L"abcdefghijklmno");

  // The pair would take places 15 and 16, so the cut falls before it, at 14 units.
  const std::wstring pair_across = L"abcdefghijklmn" + kGrin + L"xyzw";  // 20 units
  SendMessageW(Box(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pair_across.c_str()));
  EXPECT_EQ(Text(), L"abcdefghijklmn");
  SetClipboardText(L"something else");
  Click(ControlId::CopyNameButton);
  EXPECT_EQ(ClipboardText(), L"abcdefghijklmn") << "Copy Name copies what the box holds";

  // The box holds fourteen units, so one place is free at the front: "1" goes in, "2" does not,
  // and the n at the end survives.
  SendMessageW(Box(), EM_SETSEL, 0, 0);
  SendMessageW(Box(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"12"));
  EXPECT_EQ(Text(), L"1abcdefghijklmn") << "a replacement from outside, cut in front of the kept text";
}

// A key as the keyboard sends it.
struct Key {
  // A virtual key code; for a letter that is the capital's character, as in 'Z'.
  WORD code;
  bool shift = false;
  // When set, the key goes through PressWithControl and shift is not looked at.
  bool control = false;
};
constexpr Key kLeft{VK_LEFT}, kRight{VK_RIGHT}, kHome{VK_HOME}, kEnd{VK_END}, kBack{VK_BACK}, kDel{VK_DELETE};
constexpr Key kShiftLeft{VK_LEFT, true}, kShiftRight{VK_RIGHT, true}, kShiftDel{VK_DELETE, true};
constexpr Key kUndo{'Z', false, true};

// Each case sets text and caret, presses the keys in order, then types the text if there is one,
// and only then reads the box. Typing shows where the caret really is, which the reported
// selection alone might hide.
TEST_F(NameBoxTest, KeysKeepTheCaretAndSelectionOnWholeCharacters) {
  struct Case {
    const char* what;
    std::wstring before;
    int caret;
    std::vector<Key> keys;
    std::wstring typed, after;
    Range selection;
  };
  const std::wstring ab_grin = L"ab" + kGrin;
  // In "ab", pair, "cd" the sound positions are 0, 1, 2, 4, 5 and 6. Three Lefts from the end go
  // 5, 4, 2. With Shift they select 2 to 6, and a Shift+Right then moves the loose end from 2 to
  // 4, leaving 4 to 6. Undoing a deletion brings the pair back selected, hence 2 to 4.
  const Case cases[] = {
      {"Left steps over the pair", kPairInside, 0, {kEnd, kLeft, kLeft, kLeft}, L"", kPairInside, {2, 2}},
      {"typed where Left stopped",
       kPairInside,
       6,
       {kLeft, kLeft, kLeft},
       L"x",
       L"abx" + kGrin + L"cd",
       {3, 3}},
      {"Right steps over the pair",
       kPairInside,
       6,
       {kHome, kRight, kRight, kRight},
       L"",
       kPairInside,
       {4, 4}},
      {"typed where Right stopped", kPairInside, 2, {kRight}, L"x", ab_grin + L"xcd", {5, 5}},
      {"Backspace after the pair takes it whole", ab_grin, 4, {kBack}, L"", L"ab", {2, 2}},
      {"and undo brings it back", ab_grin, 4, {kBack, kUndo}, L"", ab_grin, {2, 4}},
      {"Delete before the pair takes it whole", kPairInside, 2, {kDel}, L"", L"abcd", {2, 2}},
      {"Shift+Left selects the pair", kPairInside, 4, {kShiftLeft}, L"", kPairInside, {2, 4}},
      {"Shift+Left then Delete", kPairInside, 4, {kShiftLeft, kDel}, L"", L"abcd", {2, 2}},
      {"Shift+Right selects the pair", kPairInside, 2, {kShiftRight}, L"", kPairInside, {2, 4}},
      {"Shift+Right and back again", kPairInside, 2, {kShiftRight, kShiftLeft}, L"", kPairInside, {2, 2}},
      {"a selection from the end grows over the pair",
       kPairInside,
       0,
       {kEnd, kShiftLeft, kShiftLeft, kShiftLeft},
       L"x",
       L"abx",
       {3, 3}},
      {"and shrinks over it",
       kPairInside,
       6,
       {kShiftLeft, kShiftLeft, kShiftLeft, kShiftRight},
       L"",
       kPairInside,
       {4, 6}},
      // Wine's edit control deletes the unit before the caret for
      // Shift+Delete, a key the name box leaves to it: the half it leaves is
      // mended away, the caret kept where the pair stood.
      {"a half left by the control's own key is mended", kPairInside, 4, {kShiftDel}, L"", L"abcd", {2, 2}},
      {"and the mend keeps what undo brings back",
       kPairInside,
       4,
       {kShiftDel, kUndo},
       L"",
       kPairInside,
       {2, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.before, c.caret);
    for (const Key& key : c.keys) {
      if (key.control)
        PressWithControl(key.code);
      else
        PressKey(key.code, key.shift);
    }
    if (!c.typed.empty()) TypeText(c.typed);
    EXPECT_EQ(Text(), c.after);
    EXPECT_EQ(Selection(), c.selection);
  }
}

TEST_F(NameBoxTest, MouseSelectsWholeCharacters) {
  Start(kPairInside, 0);
  // Where the edit control puts the place between the pair's halves.
  const LRESULT between = SendMessageW(Box(), EM_POSFROMCHAR, 3, 0);
  const LRESULT start = SendMessageW(Box(), EM_POSFROMCHAR, 0, 0);
  // If both places had the same x, the click and the drag below would test nothing.
  ASSERT_NE(LOWORD(between), LOWORD(start));
  const auto on_screen = [&](LRESULT position) {
    // The words are signed, since a place scrolled out of view has a negative coordinate. Two
    // pixels down lands inside the line rather than on its edge.
    POINT point{static_cast<SHORT>(LOWORD(position)), static_cast<SHORT>(HIWORD(position)) + 2};
    ClientToScreen(Box(), &point);
    return point;
  };
  // Presses or releases wherever the pointer is, so SetCursorPos has to come first.
  const auto button = [](DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
  };
  const POINT there = on_screen(between);
  SetCursorPos(there.x, there.y);
  button(MOUSEEVENTF_LEFTDOWN);
  button(MOUSEEVENTF_LEFTUP);
  Pump(150);
  const Range clicked = Selection();
  // Either side of the pair will do, depending on which the click counts as nearer; 3 would split
  // it.
  EXPECT_TRUE(clicked == Range(2, 2) || clicked == Range(4, 4)) << clicked.first << ", " << clicked.second;

  // A drag from the start to between the halves selects the pair too.
  const POINT from = on_screen(start);
  SetCursorPos(from.x, from.y);
  button(MOUSEEVENTF_LEFTDOWN);
  // The press must be handled while the pointer is still at the start, or the selection would be
  // anchored somewhere else.
  Pump(50);
  SetCursorPos(there.x, there.y);
  Pump(50);
  button(MOUSEEVENTF_LEFTUP);
  Pump(150);
  const Range dragged = Selection();
  EXPECT_TRUE(dragged == Range(0, 2) || dragged == Range(0, 4)) << dragged.first << ", " << dragged.second;
  TypeText(L"x");
  EXPECT_TRUE(IsSoundName(Text())) << "typed over the selection";
}

TEST_F(NameBoxTest, SelectionSetFromOutsideStandsOnWholeCharacters) {
  struct Case {
    const char* what;
    // Decides which way a caret asked for at 3 is moved: coming from 0 it goes on to 4, coming
    // from 6 to 2.
    int caret;  // before
    int start, end;
    Range selection;
    std::wstring after_replacing;  // by "x"
  };
  // A range is widened rather than shrunk: 3 to 5 becomes 2 to 5, so "x" replaces the pair and c.
  // Ends given backwards come out in order, and ends past the text stop at 6.
  const Case cases[] = {
      {"a caret between the halves, coming from the left", 0, 3, 3, {4, 4}, L"ab" + kGrin + L"xcd"},
      {"a caret between the halves, coming from the right", 6, 3, 3, {2, 2}, L"abx" + kGrin + L"cd"},
      {"a selection starting between the halves", 0, 3, 5, {2, 5}, L"abxd"},
      {"a selection ending between the halves", 0, 1, 3, {1, 4}, L"axcd"},
      {"the same, given backwards", 0, 3, 1, {1, 4}, L"axcd"},
      {"past the end", 0, 10, 12, {6, 6}, kPairInside + L"x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(kPairInside, c.caret);
    SendMessageW(Box(), EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
    EXPECT_EQ(Selection(), c.selection);
    // The replacement acts on the selection the control really holds, so a mere correction of the
    // EM_GETSEL answer would be found out.
    SendMessageW(Box(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x"));
    EXPECT_EQ(Text(), c.after_replacing);
  }
}

TEST_F(NameBoxTest, LimitSetFromOutsideIsIgnored) {
  // Above, below and just over fifteen; 0 asks an edit control for its largest limit.
  const WPARAM limits[] = {100, 0, 5, 16};
  for (const WPARAM limit : limits) {
    SCOPED_TRACE(limit);
    Start(L"", 0);
    SendMessageW(Box(), EM_SETLIMITTEXT, limit, 0);
    EXPECT_EQ(SendMessageW(Box(), EM_GETLIMITTEXT, 0, 0), 15);
    TypeText(L"abcdefghijklmnopqrst");
    EXPECT_EQ(Text(), L"abcdefghijklmno");
  }
}

TEST_F(NameBoxTest, ForgedMessagesLeaveASoundNameAndNoFailure) {
  // Made before the first message, so a message box at any point of the test is noticed.
  MessageBoxWatcher watcher;
  Start(L"", 0);
  SendMessageW(Box(), EM_SETLIMITTEXT, 100, 0);
  TypeText(L"abcdefghijklmnopqrstuvw");  // 23 letters
  EXPECT_EQ(Text(), L"abcdefghijklmno");
  // Selects k and l; the empty replacement deletes them and leaves the caret at 10.
  SendMessageW(Box(), EM_SETSEL, 10, 12);
  SendMessageW(Box(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
  Pump(50);
  EXPECT_EQ(Text(), L"abcdefghijmno");
  EXPECT_EQ(Selection(), Range(10, 10));

  // Undo, and a limit lowered under a pair before it, bring back only what
  // the box held.
  Start(L"", 0);
  TypeText(L"abcdefghijkl" + kGrin);
  // The pair stands at 12 and 13, so a limit of 13, if taken, would fall between its halves.
  SendMessageW(Box(), EM_SETLIMITTEXT, 13, 0);
  SendMessageW(Box(), EM_SETSEL, 0, -1);
  TypeText(L"z");
  SendMessageW(Box(), EM_UNDO, 0, 0);
  EXPECT_TRUE(IsSoundName(Text())) << "after EM_UNDO";
  // A second undo may bring back either text, so soundness is asked for, not a particular content.
  SendMessageW(Box(), WM_UNDO, 0, 0);
  EXPECT_TRUE(IsSoundName(Text())) << "after WM_UNDO";
  const std::wstring held = Text();
  Click(ControlId::CopyNameButton);
  EXPECT_EQ(ClipboardText(), held);
  Pump(50);
  EXPECT_FALSE(watcher.seen()) << watcher.text();
}

// A word goes together with the spaces after it: the first press removes "Smith", the second "Bob"
// and its space. A colour code ends a word, so from 7 "Lee" goes and the code before it stays.
TEST_F(NameBoxTest, ControlBackspaceDeletesTheWordBeforeTheCaret) {
  Start(L"Bob Smith", 9);
  PressWithControl(VK_BACK);
  EXPECT_EQ(Text(), L"Bob ");
  PressWithControl(VK_BACK);
  EXPECT_EQ(Text(), L"");

  Start(L"Ann\u0002Lee Ray", 7);
  PressWithControl(VK_BACK);
  EXPECT_EQ(Text(), L"Ann\u0002 Ray") << "from the caret, not from the end";
  EXPECT_EQ(Selection(), Range(4, 4));

  // Windows' edit control would put the character that Ctrl+Backspace
  // types into the name: it never goes in, by whatever way it comes.
  SendMessageW(Box(), WM_CHAR, 0x7F, 0);
  // The sent message reaches the box directly, the posted one through the message loop, which Pump
  // runs.
  PostMessageW(Box(), WM_CHAR, 0x7F, 0);
  Pump(50);
  EXPECT_EQ(Text(), L"Ann\u0002 Ray");
}

}  // namespace
}  // namespace kestrune::win32::testing
