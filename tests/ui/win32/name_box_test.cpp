// The name box as the user and other programs meet it: at most 15 units in
// whole characters whatever brings text in, and Ctrl+Backspace deleting the
// word before the caret.
#include <string>

#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;

const std::wstring kGrin = L"\U0001F600";  // a surrogate pair

class NameBoxTest : public MainWindowTest {
 protected:
  HWND Box() const { return Get(ControlId::NameBox); }
  std::wstring Text() const { return TextOf(Box()); }
  void Start(const std::wstring& text, int caret) {
    SetWindowTextW(Box(), text.c_str());
    SetFocus(Box());
    SendMessageW(Box(), EM_SETSEL, static_cast<WPARAM>(caret), caret);
    Pump(50);
  }
  std::pair<DWORD, DWORD> Selection() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Box(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
};

TEST_F(NameBoxTest, TypedCharacterThatDoesNotFitWholeStaysOut) {
  Start(L"abcdefghijklm", 13);
  TypeText(kGrin);
  EXPECT_EQ(Text(), L"abcdefghijklm" + kGrin) << "two units free: the pair goes in";

  Start(L"abcdefghijklmn", 14);
  TypeText(kGrin);
  EXPECT_EQ(Text(), L"abcdefghijklmn") << "one unit free: neither half goes in";
  EXPECT_EQ(Selection(), std::make_pair(DWORD{14}, DWORD{14})) << "the caret stays";
  TypeText(L"z");
  EXPECT_EQ(Text(), L"abcdefghijklmnz") << "what follows is typed as usual";

  Start(L"abcdefghijklmn", 3);
  TypeText(kGrin);
  EXPECT_EQ(Text(), L"abcdefghijklmn") << "nor in the middle";
  EXPECT_EQ(Selection(), std::make_pair(DWORD{3}, DWORD{3}));
}

TEST_F(NameBoxTest, PasteTakesTheWholeCharactersThatFit) {
  struct Case {
    const char* what;
    std::wstring before;
    int caret;
    std::wstring clipboard, after;
    DWORD caret_after;
  };
  const Case cases[] = {
      {"pair across the limit", L"abcdefghijklm", 13, L"x" + kGrin + L"y", L"abcdefghijklmx", 14},
      {"pair that fits", L"abcdefghijk", 11, L"x" + kGrin + L"y", L"abcdefghijkx" + kGrin + L"y", 15},
      {"in the middle, the text after the caret kept", L"abcdefghijklm", 2, L"x" + kGrin, L"abxcdefghijklm",
       3},
      {"first line only", L"Bob", 3, L"by\r\nnext line", L"Bobby", 5},
      {"nothing fits", L"abcdefghijklmno", 15, L"x", L"abcdefghijklmno", 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.before, c.caret);
    SetClipboardText(c.clipboard);
    PressWithControl('V');
    EXPECT_EQ(Text(), c.after);
    EXPECT_EQ(Selection(), std::make_pair(c.caret_after, c.caret_after));
  }
}

TEST_F(NameBoxTest, TextFromOtherProgramsIsClippedInWholeCharactersAndCopiedSo) {
  // WM_SETTEXT is how another program, or UI Automation's value pattern,
  // writes into an edit control.
  const std::wstring twenty = L"abcdefghijklmnopqrst";
  SendMessageW(Box(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(twenty.c_str()));
  EXPECT_EQ(Text(), L"abcdefghijklmno");

  const std::wstring pair_across = L"abcdefghijklmn" + kGrin + L"xyzw";  // 20 units
  SendMessageW(Box(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pair_across.c_str()));
  EXPECT_EQ(Text(), L"abcdefghijklmn");
  SetClipboardText(L"something else");
  Click(ControlId::CopyNameButton);
  EXPECT_EQ(ClipboardText(), L"abcdefghijklmn") << "Copy Name copies what the box holds";

  SendMessageW(Box(), EM_SETSEL, 0, 0);
  SendMessageW(Box(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"12"));
  EXPECT_EQ(Text(), L"1abcdefghijklmn") << "a replacement from outside, cut in front of the kept text";
}

TEST_F(NameBoxTest, ControlBackspaceDeletesTheWordBeforeTheCaret) {
  Start(L"Bob Smith", 9);
  PressWithControl(VK_BACK);
  EXPECT_EQ(Text(), L"Bob ");
  PressWithControl(VK_BACK);
  EXPECT_EQ(Text(), L"");

  Start(L"Ann\u0002Lee Ray", 7);
  PressWithControl(VK_BACK);
  EXPECT_EQ(Text(), L"Ann\u0002 Ray") << "from the caret, not from the end";
  EXPECT_EQ(Selection(), std::make_pair(DWORD{4}, DWORD{4}));

  // Windows' edit control would put the character that Ctrl+Backspace
  // types into the name: it never goes in, by whatever way it comes.
  SendMessageW(Box(), WM_CHAR, 0x7F, 0);
  PostMessageW(Box(), WM_CHAR, 0x7F, 0);
  Pump(50);
  EXPECT_EQ(Text(), L"Ann\u0002 Ray");
}

}  // namespace
}  // namespace kestrune::win32::testing
