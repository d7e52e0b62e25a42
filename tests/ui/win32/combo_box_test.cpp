// The chooser's sizes: closed as described, open ten rows tall.
#include "shell_rules.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;

TEST_F(MainWindowTest, ChooserOpensTenRowsTallInsideTheWindow) {
  const HWND combo = Get(ControlId::ColorChooser);
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  Pump(100);
  ASSERT_TRUE(IsWindowVisible(info.hwndList));
  RECT list{};
  GetClientRect(info.hwndList, &list);
  const auto row = static_cast<int>(SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
  // Stops the test before the division below if the list reports a height of zero, or LB_ERR,
  // which is negative.
  ASSERT_GT(row, 0);
  EXPECT_EQ(list.bottom / row, ui::kChooserVisibleRows)
      << list.bottom << " pixels of rows " << row << " tall";
  RECT on_screen{}, client{};
  GetWindowRect(info.hwndList, &on_screen);
  GetClientRect(window_->handle(), &client);
  // GetClientRect gives coordinates relative to the window, GetWindowRect those of the screen.
  // Mapping both corners, hence the 2, lets the two bottoms be compared.
  MapWindowPoints(window_->handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_LE(on_screen.bottom, client.bottom) << "the open list ends inside the window";
  // The list is closed and the messages pumped before the closed height is read, so the drop-down
  // is no longer showing when the box is measured.
  SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
  Pump(50);
  const RECT closed = ClientRectOf(window_->handle(), combo);
  EXPECT_EQ(closed.bottom - closed.top, 22) << "closed, it is as tall as described";
}

}  // namespace
}  // namespace kestrune::win32::testing
