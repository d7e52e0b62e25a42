// A colour code added to the name shows in the name box as a mark of its
// own, as wide as a character, after the letters before it; the caret and
// Backspace step over it as over one character.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;

// The columns of a picture where a pixel stands out from the background
// (the picture's top left pixel): how many pixels in each column.
std::vector<int> InkByColumn(const Image& picture) {
  const Rgb background = picture.At(0, 0);
  std::vector<int> columns(static_cast<std::size_t>(picture.width), 0);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Rgb p = picture.At(x, y);
      if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 96)
        ++columns[static_cast<std::size_t>(x)];
    }
  return columns;
}

// How many rows, from the first to the last that stands out from the
// background, the columns [from, to) of a picture span.
int RowsSpanned(const Image& picture, int from, int to) {
  const Rgb background = picture.At(0, 0);
  int top = picture.height, bottom = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = std::max(from, 0); x < std::min(to, picture.width); ++x) {
      const Rgb p = picture.At(x, y);
      if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) <= 96)
        continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  return bottom < top ? 0 : bottom - top + 1;
}

// Where the edit control draws the character at `index`, in its client
// coordinates (EM_POSFROMCHAR), and how far the text reaches after it.
struct Place {
  int left = 0;
  int right = 0;
};
Place PlaceOf(HWND box, int index) {
  const LRESULT at = SendMessageW(box, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
  const std::wstring text = TextOf(box);
  const HDC dc = GetDC(box);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
  SIZE before{};
  SIZE through{};
  GetTextExtentPoint32W(dc, text.c_str(), index, &before);
  GetTextExtentPoint32W(dc, text.c_str(), index + 1, &through);
  SelectObject(dc, old);
  ReleaseDC(box, dc);
  const int left = static_cast<short>(LOWORD(at));
  return {left, left + static_cast<int>(through.cx - before.cx)};
}

TEST_F(MainWindowTest, AColourCodeShowsAsAMarkAsWideAsACharacterAfterTheName) {
  const HWND box = Get(ControlId::NameBox);
  SetFocus(box);
  TypeText(L"Bob");
  SetWindowTextW(Get(ControlId::ColorChooser), L"02. Bright Red");
  Click(ControlId::AddButton);
  ASSERT_EQ(TextOf(box), L"Bob\u0002");
  Pump(200);

  RECT client{};
  GetClientRect(box, &client);
  MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&client), 2);
  const Image shown = CaptureScreen(client);
  const std::vector<int> ink = InkByColumn(shown);
  const auto ink_in = [&](int from, int to) {  // columns [from, to)
    int count = 0;
    for (int x = std::max(from, 0); x < std::min(to, shown.width); ++x)
      count += ink[static_cast<std::size_t>(x)];
    return count;
  };
  const auto columns_in = [&](int from, int to) {
    int count = 0;
    for (int x = std::max(from, 0); x < std::min(to, shown.width); ++x)
      count += ink[static_cast<std::size_t>(x)] > 0;
    return count;
  };

  const Place b = PlaceOf(box, 0), code = PlaceOf(box, 3);
  TEXTMETRICW metrics{};
  {
    const HDC dc = GetDC(box);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
  }
  std::string layout = "letters from " + std::to_string(b.left) + ", the code at " +
                       std::to_string(code.left) + ".." + std::to_string(code.right) + "; ink by column:";
  for (int x = 0; x < code.right + 4 && x < shown.width; ++x)
    layout += " " + std::to_string(ink[static_cast<std::size_t>(x)]);
  SCOPED_TRACE(layout);

  // The edit control draws a code as the font's box for a character it has
  // no glyph for: in a place of its own, as tall as a letter.
  const int width = code.right - code.left;
  EXPECT_GT(ink_in(b.left, code.left), 0) << "\"Bob\" is drawn";
  EXPECT_GE(2 * width, static_cast<int>(metrics.tmAveCharWidth))
      << "the code's place is narrower than a character";
  EXPECT_GE(columns_in(code.left, code.right), width - 1) << "the mark does not fill its place";
  EXPECT_GE(ink_in(code.left, code.right), static_cast<int>(metrics.tmAscent)) << "too little ink for a mark";
  EXPECT_GE(5 * RowsSpanned(shown, code.left, code.right), 3 * static_cast<int>(metrics.tmAscent))
      << "the mark is not as tall as a letter";
  EXPECT_EQ(ink_in(code.right + 1, shown.width), 0) << "ink after the code";

  // The caret and Backspace take the code as one character.
  SetFocus(box);
  PressKey(VK_END);
  PressKey(VK_LEFT);
  DWORD start = 0, end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 3u);
  EXPECT_EQ(end, 3u);
  PressKey(VK_RIGHT);
  PressKey(VK_BACK);
  EXPECT_EQ(TextOf(box), L"Bob");
}

}  // namespace
}  // namespace kestrune::win32::testing
