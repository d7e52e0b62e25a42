// The chooser's sizes: closed as described, open ten rows tall and as wide
// as its longest label.
#include <algorithm>
#include <iostream>

#include "core/color_table.h"
#include "ui/shell_rules.h"
#include "ui/twips.h"
#include "ui/win32/text.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;

TEST_F(MainWindowTest, ChooserOpensTenRowsTallInsideTheWindow) {
  const HWND combo = Get(ControlId::ColorChooser);
  // The open list is a window of its own, not part of the combo's rectangle, so its handle has to
  // come from GetComboBoxInfo, which needs cbSize set first.
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  Pump(100);
  ASSERT_TRUE(IsWindowVisible(info.hwndList));
  RECT list{};
  GetClientRect(info.hwndList, &list);
  const auto row = static_cast<int>(SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
  ASSERT_GT(row, 0);
  // The division drops a partly shown row: with rows 16 pixels tall, a client height of 160 to 175
  // counts as 10.
  EXPECT_EQ(list.bottom / row, ui::kChooserVisibleRows)
      << list.bottom << " pixels of rows " << row << " tall";
  RECT on_screen{}, client{};
  GetWindowRect(info.hwndList, &on_screen);
  GetClientRect(window_->handle(), &client);
  MapWindowPoints(window_->handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_LE(on_screen.bottom, client.bottom) << "the open list ends inside the window";
  SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
  Pump(50);
  const RECT closed = ClientRectOf(window_->handle(), combo);
  EXPECT_EQ(closed.bottom - closed.top, 22) << "closed, it is as tall as described";
}

// The widest of the colour labels in the chooser's font.
int LongestLabelWidth(HWND combo) {
  const HDC dc = GetDC(combo);
  // A fresh DC carries the system font, so the chooser's own font is selected before measuring;
  // the old one goes back before the DC is released.
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0)));
  int widest = 0;
  for (const auto& entry : ColorTable()) {
    const std::wstring label = ToWide(entry.label);
    SIZE size{};
    GetTextExtentPoint32W(dc, label.c_str(), static_cast<int>(label.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SelectObject(dc, old);
  ReleaseDC(combo, dc);
  return widest;
}

TEST_F(MainWindowTest, ChoosersOpenListIsAsWideAsItsLongestLabel) {
  for (const int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    // The first pass measures the window as the fixture made it. The second sends the message
    // Windows would send on a move to a 192 dpi screen, suggesting the current rectangle so that
    // only the scale is meant to change.
    if (dpi != 96) {
      RECT suggested{};
      GetWindowRect(window_->handle(), &suggested);
      SendMessageW(window_->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
      Pump(100);
    }
    const HWND combo = Get(ControlId::ColorChooser);
    const int longest = LongestLabelWidth(combo);
    const int field = ui::TwipsToPixels(ui::Describe(ControlId::ColorChooser).twips.width, dpi);
    // Guards the lower bounds below, which a label width of zero would pass without proving
    // anything.
    ASSERT_GT(longest, field / 2);
    EXPECT_GE(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0), longest);

    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    SetCursorPos(0, 0);  // away from the list, which follows the mouse
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    Pump(100);
    ASSERT_TRUE(IsWindowVisible(info.hwndList));
    RECT rows{};  // the rows, without the list's border and scroll bar
    GetClientRect(info.hwndList, &rows);
    std::cout << "at " << dpi << " dots per inch: longest label " << longest << " pixels, rows " << rows.right
              << " pixels wide, the closed box " << field << "\n";
    EXPECT_GE(rows.right, longest + 2) << "the longest label fits inside a row, with room at its start";
    // The allowed slack grows with the scale: a 150 pixel label at 96 dpi permits rows 152 to 174
    // wide, while at 192 dpi the upper margin is 48 pixels.
    EXPECT_LE(rows.right, longest + MulDiv(24, dpi, 96)) << "and the list is not much wider";
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    Pump(50);
    const RECT closed = ClientRectOf(window_->handle(), combo);
    // Measured after closing, at each scale, to show that widening the list did not widen the box
    // itself.
    EXPECT_EQ(closed.right - closed.left, field) << "closed, the chooser keeps its described width";
  }
}

}  // namespace
}  // namespace kestrune::win32::testing
