// Where the keyboard focus goes: first into the name box, on by tab index,
// and back to the control that had it when the window is active again.
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;

TEST_F(MainWindowTest, FocusStartsInTheNameBoxAndTabCyclesByTabIndex) {
  const HWND box = Get(ControlId::NameBox);
  EXPECT_EQ(GetFocus(), box);
  SetWindowTextW(box, L"Hero");
  // As in a dialog, the name box reached by Tab has its text selected.
  const auto whole_name_selected = [box] {
    DWORD start = 0, end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start == 0 && end == 4;
  };
  const ControlId forward[] = {ControlId::ColorChooser, ControlId::AddButton, ControlId::CopyNameButton,
                               ControlId::NameBox, ControlId::ColorChooser};
  for (ControlId id : forward) {
    if (id == ControlId::NameBox) SendMessageW(box, EM_SETSEL, 2, 2);  // a caret left inside the name
    PressKey(VK_TAB);
    HWND focus = GetFocus();
    if (id == ControlId::ColorChooser) focus = GetAncestor(focus, GA_PARENT);  // the combo box's edit field
    EXPECT_EQ(focus, Get(id)) << ui::Describe(id).name;
    if (id == ControlId::NameBox) {
      EXPECT_TRUE(whole_name_selected()) << "Tab round to the name box";
    }
  }
  SendMessageW(box, EM_SETSEL, 2, 2);
  PressKey(VK_TAB, true);
  EXPECT_EQ(GetFocus(), box) << "Shift+Tab goes back";
  EXPECT_TRUE(whole_name_selected()) << "Shift+Tab back to the name box";
  PressKey(VK_TAB, true);
  EXPECT_EQ(GetFocus(), Get(ControlId::CopyNameButton)) << "and round";
}

TEST_F(MainWindowTest, FocusComesBackToTheControlThatHadItWhenTheWindowIsActiveAgain) {
  enum class Away { AnotherWindow, MessageBox, Minimised };
  const struct {
    const char* what;
    Away away;
    int tabs;  // from the name box: 0 stays there, 1 reaches the chooser
    ControlId typed_into;
    const wchar_t* text_after_typing;
  } cases[] = {
      {"another window was active, name box", Away::AnotherWindow, 0, ControlId::NameBox, L"Bob!"},
      {"another window was active, chooser", Away::AnotherWindow, 1, ControlId::ColorChooser, L"!"},
      {"a message box was shown, name box", Away::MessageBox, 0, ControlId::NameBox, L"Bob!"},
      {"minimised and restored, name box", Away::Minimised, 0, ControlId::NameBox, L"Bob!"},
      {"minimised and restored, chooser", Away::Minimised, 1, ControlId::ColorChooser, L"!"},
  };
  const HWND main = window_->handle();
  // Another program's window (closing a window takes Wine a while: once).
  const HWND other = CreateWindowExW(0, L"Static", L"Another program", WS_POPUP | WS_BORDER | WS_VISIBLE, 0,
                                     0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetWindowTextW(Get(ControlId::NameBox), L"Bob");
    SetWindowTextW(Get(ControlId::ColorChooser), L"01. Bright White");
    SetFocus(Get(ControlId::NameBox));
    SendMessageW(Get(ControlId::NameBox), EM_SETSEL, 3, 3);
    for (int i = 0; i < c.tabs; ++i) PressKey(VK_TAB);  // selects the chooser's text
    const HWND had_focus = GetFocus();
    ASSERT_TRUE(IsChild(main, had_focus));
    switch (c.away) {
      case Away::AnotherWindow:
        SetForegroundWindow(other);
        Pump(100);
        ASSERT_EQ(GetActiveWindow(), other);
        SetForegroundWindow(main);  // as Alt+Tab back
        break;
      case Away::MessageBox: {
        MessageBoxWatcher watcher;
        MessageBoxW(main, L"Away for a moment", L"Kestrune [~] Color Name Maker", MB_OK);
        ASSERT_TRUE(watcher.seen());
        break;
      }
      case Away::Minimised:
        ShowWindow(main, SW_MINIMIZE);
        Pump(100);
        ASSERT_TRUE(IsIconic(main));
        ShowWindow(main, SW_RESTORE);
        break;
    }
    Pump(100);
    ASSERT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), had_focus);
    TypeText(L"!");
    EXPECT_EQ(TextOf(Get(c.typed_into)), c.text_after_typing) << "typing goes on where it was";
  }
  DestroyWindow(other);
}

}  // namespace
}  // namespace kestrune::win32::testing
