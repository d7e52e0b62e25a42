// The real window at 96 dots per inch: what it holds, where, in which font,
// and how it answers the keyboard and the mouse.
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/readme_text.h"
#include "ui/shell_rules.h"
#include "ui/win32/text.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;

// One row of the table that EachControlHasItsPlaceKindTextFontAndState walks through, so a new
// control is covered by adding a row. Some values switch a check off instead of being compared.
struct ExpectedControl {
  ControlId id;
  const wchar_t* class_name;
  LONG type_style;  // the style bits that make the kind, -1 when none apply
  // Right and bottom lie one past the last pixel: {8, 104, 329, 273} is a control 321 wide and 169
  // high. Nested controls are also measured from the main window, not from their frame.
  RECT rect;        // in window-client pixels
  // nullptr leaves the text unchecked, as for ReadMeBox, whose text has its own test; L"" demands
  // an empty text.
  const wchar_t* text;
  const wchar_t* face;  // nullptr: the system's default font for controls
  // Compared, like italic, only when face names a font; rows with nullptr carry 0 and false there.
  LONG weight;
  bool italic;
  bool enabled;
};

// Pixels as the window must show them at 96 dots per inch.
const ExpectedControl kExpected[] = {
    {ControlId::ReadMeFrame,
     L"Button",
     BS_GROUPBOX,
     {8, 104, 329, 273},
     L"ReadMe.txt",
     L"Verdana",
     700,
     true,
     true},
    {ControlId::ReadMeBox, L"Edit", ES_MULTILINE, {16, 120, 321, 265}, nullptr, L"Arial", 400, false, false},
    {ControlId::LegendFrame,
     L"Button",
     BS_GROUPBOX,
     {336, 8, 457, 273},
     L"Colors",
     L"Verdana",
     700,
     true,
     true},
    {ControlId::Legend, L"Static", SS_BITMAP, {344, 24, 453, 267}, L"", nullptr, 0, false, true},
    {ControlId::ChooserFrame, L"Button", BS_GROUPBOX, {16, 48, 201, 97}, L"", nullptr, 0, false, true},
    {ControlId::AddButton, L"Button", BS_PUSHBUTTON, {152, 64, 193, 85}, L"Add", L"Arial", 400, false, true},
    {ControlId::ColorChooser,
     L"ComboBox",
     CBS_DROPDOWN,
     {24, 64, 145, 86},
     L"01. Bright White",
     L"Arial",
     700,
     false,
     true},
    {ControlId::NameFrame,
     L"Button",
     BS_GROUPBOX,
     {8, 8, 329, 73},
     L"Enter Your Name",
     L"Verdana",
     700,
     true,
     true},
    {ControlId::CopyNameButton,
     L"Button",
     BS_PUSHBUTTON,
     {208, 48, 321, 69},
     L"Copy  Name",
     nullptr,
     0,
     false,
     true},
    {ControlId::NameBox, L"Edit", -1, {16, 24, 321, 43}, L"", L"Arial", 700, false, true},
    {ControlId::ReleaseLabel,
     L"Static",
     SS_LEFT,
     {200, 80, 329, 97},
     L"Release: 11 - 06 - 2005",
     L"Arial",
     700,
     false,
     false},
};

// Reads back the font the control says it uses. A control that was given no font answers with a
// null handle; GetObjectW then fills nothing in and the zeroed structure comes back, with an empty
// face name. The handle stays the control's own and must not be deleted here.
LOGFONTW FontOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

TEST_F(MainWindowTest, WindowHasItsTitleAndClientSizeAndCannotBeResized) {
  EXPECT_EQ(TextOf(window_->handle()), L"Kestrune [~] Color Name Maker");
  RECT client{};
  // A client rectangle starts at 0, 0, so right and bottom are the width and the height.
  GetClientRect(window_->handle(), &client);
  EXPECT_EQ(client.right, 465);
  EXPECT_EQ(client.bottom, 278);
  const LONG_PTR style = GetWindowLongPtrW(window_->handle(), GWL_STYLE);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_EQ(GetMenu(window_->handle()), nullptr);
}

TEST_F(MainWindowTest, EachControlHasItsPlaceKindTextFontAndState) {
  // What a row with a nullptr face is compared with.
  LOGFONTW window_default{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof window_default, &window_default);
  for (const auto& e : kExpected) {
    SCOPED_TRACE(ui::Describe(e.id).name);
    const HWND control = Get(e.id);
    ASSERT_NE(control, nullptr);
    // Windows takes class names without regard to case, so the comparison does too.
    EXPECT_EQ(_wcsicmp(ClassOf(control).c_str(), e.class_name), 0) << "class " << ClassOf(control).size();
    if (e.type_style >= 0) {
      const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
      // For buttons and statics the kind is a number in the low bits, not a set of flags:
      // BS_PUSHBUTTON and SS_LEFT are 0, and a test for "their" bits would pass for any kind. The
      // whole type mask is therefore compared. For the other classes the expected bits serve as
      // the mask, and the remaining bits are ignored.
      const LONG_PTR mask = e.class_name[0] == L'B'   ? BS_TYPEMASK
                            : e.class_name[0] == L'S' ? SS_TYPEMASK
                                                      : e.type_style;
      EXPECT_EQ(style & mask, e.type_style);
    }
    const RECT r = ClientRectOf(window_->handle(), control);
    EXPECT_EQ(r.left, e.rect.left);
    EXPECT_EQ(r.top, e.rect.top);
    EXPECT_EQ(r.right, e.rect.right);
    EXPECT_EQ(r.bottom, e.rect.bottom);
    if (e.text != nullptr) {
      EXPECT_EQ(TextOf(control), e.text);
    }
    EXPECT_EQ(IsWindowEnabled(control) != FALSE, e.enabled);
    // A picture draws no text, so its font is not looked at.
    if (ui::Describe(e.id).kind == ui::ControlKind::Picture) continue;
    const LOGFONTW font = FontOf(control);
    if (e.face == nullptr) {
      EXPECT_STREQ(font.lfFaceName, window_default.lfFaceName);
      EXPECT_EQ(font.lfHeight, window_default.lfHeight);
    } else {
      EXPECT_STREQ(font.lfFaceName, e.face);
      // A negative height is that of the characters without the leading: 8.25 * 96 / 72 = 11.
      EXPECT_EQ(font.lfHeight, -11) << "8.25 points at 96 dots per inch";
      EXPECT_EQ(font.lfWeight, e.weight);
      EXPECT_EQ(font.lfItalic != 0, e.italic);
    }
  }
}

// GW_CHILD gives the topmost direct child and GW_HWNDNEXT the one below it, so the list runs from
// top to bottom of the stacking order. Controls inside frames do not show up in it; GetParent
// checks those.
TEST_F(MainWindowTest, ControlsStackAsDescribedInsideTheirFrames) {
  std::vector<HWND> top_level;
  for (HWND w = GetWindow(window_->handle(), GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
    top_level.push_back(w);
  // The order matters where frames overlap: ChooserFrame and NameFrame share the rows 48 to 72,
  // and ChooserFrame must stand above.
  const std::vector<HWND> expected{Get(ControlId::ReadMeFrame), Get(ControlId::LegendFrame),
                                   Get(ControlId::ChooserFrame), Get(ControlId::NameFrame),
                                   Get(ControlId::ReleaseLabel)};
  EXPECT_EQ(top_level, expected);
  EXPECT_EQ(GetParent(Get(ControlId::NameBox)), Get(ControlId::NameFrame));
  EXPECT_EQ(GetParent(Get(ControlId::ColorChooser)), Get(ControlId::ChooserFrame));
  EXPECT_EQ(GetParent(Get(ControlId::ReadMeBox)), Get(ControlId::ReadMeFrame));
  EXPECT_EQ(GetParent(Get(ControlId::Legend)), Get(ControlId::LegendFrame));
}

TEST_F(MainWindowTest, TheReadMeBoxHoldsTheTextAndTakesNoInput) {
  EXPECT_EQ(TextOf(Get(ControlId::ReadMeBox)), ToWide(ui::ReadMeText()));
  const LONG_PTR style = GetWindowLongPtrW(Get(ControlId::ReadMeBox), GWL_STYLE);
  EXPECT_FALSE(style & (WS_VSCROLL | WS_HSCROLL));
  EXPECT_FALSE(style & ES_AUTOVSCROLL) << "lines wrap at word boundaries";
}

TEST_F(MainWindowTest, ChooserListsTheThirtyColoursAndNameBoxTakesFifteenUnits) {
  const HWND combo = Get(ControlId::ColorChooser);
  // A wrong count ends the test here, before the loop asks for labels by index.
  ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 30);
  const auto table = ColorTable();
  for (int i = 0; i < 30; ++i) {
    // CB_GETLBTEXT is told no buffer size, so this array must stay longer than the longest label
    // with its closing null.
    wchar_t label[64] = {};
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(label));
    EXPECT_EQ(label, ToWide(table[static_cast<std::size_t>(i)].label));
  }
  EXPECT_EQ(SendMessageW(Get(ControlId::NameBox), EM_GETLIMITTEXT, 0, 0), 15);
}

// Of the twenty letters, a to o fill the fifteen units and p to t are refused; none of them
// replaces what is there.
TEST_F(MainWindowTest, TypingStopsAtFifteenUnits) {
  TypeText(L"abcdefghijklmnopqrst");
  EXPECT_EQ(TextOf(Get(ControlId::NameBox)), L"abcdefghijklmno");
}

// A click on Add would append a code to "Bob", since the chooser starts on a colour's label, and a
// click on Copy Name would overwrite "untouched". Either would show, whichever control has the
// focus.
TEST_F(MainWindowTest, EnterAndEscapeClickNeitherButton) {
  SetWindowTextW(Get(ControlId::NameBox), L"Bob");
  SetClipboardText(L"untouched");
  for (ControlId id :
       {ControlId::NameBox, ControlId::ColorChooser, ControlId::AddButton, ControlId::CopyNameButton}) {
    SetFocus(Get(id));
    Pump(50);
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(TextOf(Get(ControlId::NameBox)), L"Bob") << ui::Describe(id).name;
    EXPECT_EQ(ClipboardText(), L"untouched") << ui::Describe(id).name;
    EXPECT_TRUE(IsWindow(window_->handle()));
  }
}

TEST_F(MainWindowTest, AddAndCopyNameByClicks) {
  SetWindowTextW(Get(ControlId::NameBox), L"Bob");
  SetWindowTextW(Get(ControlId::ColorChooser), L"02. Bright Red");
  Click(ControlId::AddButton);
  Click(ControlId::AddButton);
  EXPECT_EQ(TextOf(Get(ControlId::NameBox)), L"Bob\u0002\u0002");
  // CB_SETCURSEL changes the chooser's text without a CBN_SELCHANGE to its parent, so Add has to
  // work from what the chooser holds at the click. Index 29 gives U+001F, which is 31: a code is
  // not simply the index plus one.
  SendMessageW(Get(ControlId::ColorChooser), CB_SETCURSEL, 29, 0);  // picked from the list
  Click(ControlId::AddButton);
  EXPECT_EQ(TextOf(Get(ControlId::NameBox)), L"Bob\u0002\u0002\u001F");
  // The label must match exactly, letter case included; otherwise Add leaves the name as it is.
  SetWindowTextW(Get(ControlId::ColorChooser), L"02. bright red");
  Click(ControlId::AddButton);
  EXPECT_EQ(TextOf(Get(ControlId::NameBox)), L"Bob\u0002\u0002\u001F") << "no label, no code";

  SetClipboardText(L"something else");
  Click(ControlId::CopyNameButton);
  EXPECT_EQ(ClipboardText(), L"Bob\u0002\u0002\u001F");
  EXPECT_EQ(TextOf(Get(ControlId::NameBox)), L"Bob\u0002\u0002\u001F");
  EXPECT_EQ(GetFocus(), Get(ControlId::CopyNameButton)) << "Add and Copy Name leave the focus alone";
}

TEST_F(MainWindowTest, CopyOfAnEmptyNameLeavesTheEmptyText) {
  // Put there first so that a copy that did nothing would be noticed.
  SetClipboardText(L"something else");
  Click(ControlId::CopyNameButton);
  EXPECT_EQ(ClipboardText(), L"");
}

// The dark pixels of a caption: how many, and the columns they span.
struct Ink {
  // With no dark pixel, InkOf leaves count at 0, left at the picture's width and right at -1. Both
  // columns are inclusive.
  int count = 0;
  int left = 0;
  int right = 0;
};

// The dark pixels of a picture: those whose channels add up to less than
// three times 96.
Ink InkOf(const Image& picture) {
  // Left starts beyond the last column and right before the first, so the first dark pixel sets
  // both.
  Ink ink{0, picture.width, -1};
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Rgb p = picture.At(x, y);
      // The limit is 288 for the sum: a grey of 95 adds up to 285 and counts, one of 96 does not.
      // Pale edges of smoothed letters are left out.
      if (p.r + p.g + p.b >= 3 * 96) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
    }
  return ink;
}

// A caption drawn by hand in `font`, black on white, centred as a push
// button centres it.
Ink InkOfCaption(const std::wstring& text, HFONT font, int width, int height) {
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  // Made from the screen's context, because a fresh memory context holds a one-bit bitmap and
  // would give a black and white one.
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  const HGDIOBJ old_font = SelectObject(dc, font);
  RECT all{0, 0, width, height};
  // A new bitmap's contents are undefined, and stray dark pixels would be counted as ink.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), -1, &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const Ink ink = InkOf(CaptureDc(dc, all));
  // The old objects go back in first, since a bitmap still selected into a context cannot be
  // deleted. The font belongs to a control and is left alone.
  SelectObject(dc, old_font);
  SelectObject(dc, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return ink;
}

// Wine draws a themed push button's caption in the font of the frame that
// holds it unless the window keeps the frame from leaving its font behind.
TEST_F(MainWindowTest, CopyNameCaptionIsDrawnInTheButtonsOwnFont) {
  // The caption is read from the screen, so the window must have painted by then.
  Pump(200);
  const HWND button = Get(ControlId::CopyNameButton);
  RECT r{};
  GetWindowRect(button, &r);
  // The button's 113 by 21 pixels become 107 by 15. The reference captions are drawn at that same
  // size, so centring puts them in the same columns.
  InflateRect(&r, -3, -3);  // inside the button's edge and focus rectangle
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  const Ink shown = InkOf(CaptureScreen(r));

  const auto font = [](HWND w) { return reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)); };
  const Ink own = InkOfCaption(TextOf(button), font(button), width, height);
  const Ink frames = InkOfCaption(TextOf(button), font(Get(ControlId::NameFrame)), width, height);
  // Unless the two fonts differ clearly in ink, a match with the button's own font would prove
  // nothing.
  ASSERT_GT(std::abs(own.count - frames.count), 10) << "the two fonts draw the caption alike";
  // Integer division gives a tenth as leeway: 145 dark pixels allow 14 more or fewer.
  EXPECT_NEAR(shown.count, own.count, own.count / 10) << "dark pixels of the caption";
  EXPECT_NEAR(shown.left, own.left, 1);
  EXPECT_NEAR(shown.right, own.right, 1);
}

}  // namespace
}  // namespace kestrune::win32::testing
