// The window's colours as the screen shows them: the described backgrounds,
// text that stands out from them, and the system's colours while high
// contrast is on.
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ui/contrast.h"
#include "ui/twips.h"
#include "window_fixture.h"

namespace kestrune::win32::testing {
namespace {

using ui::ControlId;

constexpr Rgb kNameBoxGrey{64, 64, 64};

Rgb SystemRgb(int index) {
  const COLORREF color = GetSysColor(index);
  return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

std::string Show(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// The colour text is drawn in on `background`: of the pixels shown, the one
// that stands out most (the middle of a stroke, past any smoothing).
Rgb TextColorIn(const Image& shown, Rgb background) {
  Rgb text = background;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x)
      if (ui::ContrastRatio(shown.At(x, y), background) > ui::ContrastRatio(text, background))
        text = shown.At(x, y);
  return text;
}

RECT ScreenRectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// A rectangle without its outer `border` pixels.
RECT Inside(RECT r, int border) {
  InflateRect(&r, -border, -border);
  return r;
}

class ColorsTest : public MainWindowTest {
 protected:
  POINT NearBottomRight(ControlId id, int dx, int dy) const {
    const RECT r = ScreenRectOf(Get(id));
    return {r.right - dx, r.bottom - dy};
  }

  // Each background as described, or as the system's colours give it:
  // points away from any text, with the system colour each takes.
  void ExpectBackgrounds(bool high_contrast) {
    Pump(200);
    const auto window_corner = [this] {
      RECT client{};
      GetClientRect(window_->handle(), &client);
      POINT corner{client.right - 3, client.bottom - 3};
      ClientToScreen(window_->handle(), &corner);
      return corner;
    };
    const struct {
      const char* what;
      POINT at;
      Rgb described;
      int system_color;
    } points[] = {
        {"window", window_corner(), {224, 224, 224}, COLOR_BTNFACE},
        {"name box", NearBottomRight(ControlId::NameBox, 10, 6), kNameBoxGrey, COLOR_WINDOW},
        {"chooser", NearBottomRight(ControlId::ColorChooser, 30, 6), kNameBoxGrey, COLOR_WINDOW},
        // A disabled text box shows the dialog's face, as the system draws it.
        {"read-me box", NearBottomRight(ControlId::ReadMeBox, 10, 10), {255, 255, 255}, COLOR_BTNFACE},
        {"frame", NearBottomRight(ControlId::ChooserFrame, 20, 4), {224, 224, 224}, COLOR_BTNFACE},
        {"legend's frame", NearBottomRight(ControlId::LegendFrame, 4, 4), {224, 224, 224}, COLOR_BTNFACE},
    };
    const HDC screen = GetDC(nullptr);
    for (const auto& p : points) {
      const Rgb want = high_contrast ? SystemRgb(p.system_color) : p.described;
      const COLORREF got = GetPixel(screen, p.at.x, p.at.y);
      EXPECT_EQ(got, RGB(want.r, want.g, want.b))
          << p.what << " is " << Show({GetRValue(got), GetGValue(got), GetBValue(got)}) << ", expected "
          << Show(want);
    }
    ReleaseDC(nullptr, screen);
  }

  // The typed name's colour, on the name box's background.
  Rgb NameColor(Rgb background) {
    return TextColorIn(CaptureScreen(Inside(ScreenRectOf(Get(ControlId::NameBox)), 3)), background);
  }
};

TEST_F(ColorsTest, BackgroundsAreTheDescribedColours) {
  ExpectBackgrounds(false);
}

// The caption-text colour is black here, as on Windows 7 to 11: on the dark
// grey it would be 2 to 1, so the typed name, the chooser's text and the
// rows of its list are drawn white; a picked row keeps the system's
// highlight colours.
TEST_F(ColorsTest, TypedNameAndChoosersTextStandOutFromTheirBoxes) {
  const Rgb caption_text = SystemRgb(COLOR_CAPTIONTEXT);
  const Rgb legible = ui::LegibleTextOn(kNameBoxGrey, caption_text);
  std::cout << "caption text " << Show(caption_text) << ": " << ui::ContrastRatio(caption_text, kNameBoxGrey)
            << " to 1 on the boxes; drawn " << Show(legible) << ": "
            << ui::ContrastRatio(legible, kNameBoxGrey) << " to 1\n";
  TypeText(L"Bob WMW");
  ASSERT_EQ(TextOf(Get(ControlId::NameBox)), L"Bob WMW");

  COMBOBOXINFO combo{};
  combo.cbSize = sizeof combo;
  ASSERT_TRUE(GetComboBoxInfo(Get(ControlId::ColorChooser), &combo));
  SetCursorPos(0, 0);  // away from the list, which follows the mouse
  SendMessageW(Get(ControlId::ColorChooser), CB_SHOWDROPDOWN, TRUE, 0);
  Pump(300);
  ASSERT_EQ(SendMessageW(combo.hwndList, LB_GETCURSEL, 0, 0), 0) << "the chooser's text is the first row";
  const auto row_on_screen = [&](int row) {
    RECT r{};
    SendMessageW(combo.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    MapWindowPoints(combo.hwndList, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  const struct {
    const char* what;
    RECT on_screen;
    Rgb background, text;
    bool ours;  // the system's own pair may contrast less (Wine's: 3.1 to 1)
  } parts[] = {
      {"typed name", Inside(ScreenRectOf(Get(ControlId::NameBox)), 3), kNameBoxGrey, legible, true},
      {"chooser's text", Inside(ScreenRectOf(combo.hwndItem), 1), kNameBoxGrey, legible, true},
      {"a row of the list", row_on_screen(1), kNameBoxGrey, legible, true},
      {"the picked row", row_on_screen(0), SystemRgb(COLOR_HIGHLIGHT), SystemRgb(COLOR_HIGHLIGHTTEXT), false},
  };
  for (const auto& part : parts) {
    SCOPED_TRACE(part.what);
    const Image shown = CaptureScreen(part.on_screen);
    EXPECT_EQ(Show(shown.At(shown.width - 3, shown.height / 2)), Show(part.background)) << "background";
    const Rgb text = TextColorIn(shown, part.background);
    EXPECT_EQ(Show(text), Show(part.text));
    if (part.ours) {
      EXPECT_GE(ui::ContrastRatio(text, part.background), ui::kLegibleContrast);
    }
  }
  SendMessageW(Get(ControlId::ColorChooser), CB_SHOWDROPDOWN, FALSE, 0);
}

// System colours chosen for the test, each a different one, so that every
// control shows which system colour it takes.
struct ColorScheme {
  std::vector<int> indices;
  std::vector<COLORREF> colors;
};

// A high-contrast scheme sets every pair a text is drawn in legibly: the
// picked row's highlight and the disabled controls' grey text too.
const ColorScheme kHighContrastScheme{
    {COLOR_BTNFACE, COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNTEXT, COLOR_CAPTIONTEXT, COLOR_HIGHLIGHT,
     COLOR_HIGHLIGHTTEXT, COLOR_GRAYTEXT},
    {RGB(0, 0, 0), RGB(0, 0, 96), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 0), RGB(128, 0, 128),
     RGB(255, 255, 255), RGB(0, 255, 0)}};

// Sets system colours for the test's span and puts the earlier ones back.
class SystemColorsForTest {
 public:
  explicit SystemColorsForTest(const ColorScheme& scheme) : indices_(scheme.indices) {
    for (int index : indices_) saved_.push_back(GetSysColor(index));
    SetSysColors(static_cast<int>(indices_.size()), indices_.data(), scheme.colors.data());
  }
  ~SystemColorsForTest() { SetSysColors(static_cast<int>(indices_.size()), indices_.data(), saved_.data()); }
  SystemColorsForTest(const SystemColorsForTest&) = delete;
  SystemColorsForTest& operator=(const SystemColorsForTest&) = delete;

 private:
  std::vector<int> indices_;
  std::vector<COLORREF> saved_;
};

// High contrast as the user turns it on and off: through the system where it
// can, else (Wine refuses SPI_SETHIGHCONTRAST, with ERROR_INVALID_SPI_VALUE,
// and always reports it off) by standing in for the system's answer and
// telling the window of the change as Windows does.
class HighContrastSwitch {
 public:
  explicit HighContrastSwitch(MainWindow& window) : window_(window) {}
  ~HighContrastSwitch() {
    if (on_) Turn(false);
  }
  HighContrastSwitch(const HighContrastSwitch&) = delete;
  HighContrastSwitch& operator=(const HighContrastSwitch&) = delete;

  bool system_switches() const { return system_switches_; }

  void Turn(bool on) {
    on_ = on;
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    setting.dwFlags = on ? HCF_HIGHCONTRASTON : 0;
    if (SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof setting, &setting, SPIF_SENDCHANGE)) {
      system_switches_ = true;
      return;
    }
    if (!standing_in_) {
      window_.SetHighContrastQuery([this] { return on_; });
      standing_in_ = true;
    }
    SendMessageW(window_.handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  }

 private:
  MainWindow& window_;
  bool on_ = false;
  bool system_switches_ = false;
  bool standing_in_ = false;
};

TEST_F(ColorsTest, HighContrastTurnedOnAndOffWhileOpen) {
  TypeText(L"WMW");
  HighContrastSwitch high_contrast(*window_);
  high_contrast.Turn(true);
  std::cout << (high_contrast.system_switches()
                    ? "the system switched high contrast\n"
                    : "the system refused SPI_SETHIGHCONTRAST: stood in for it\n");
  {
    SCOPED_TRACE("on, with the system's usual colours");
    ExpectBackgrounds(true);
    EXPECT_EQ(Show(NameColor(SystemRgb(COLOR_WINDOW))), Show(SystemRgb(COLOR_WINDOWTEXT)));
  }
  {
    SystemColorsForTest scheme(kHighContrastScheme);  // sends WM_SYSCOLORCHANGE
    {
      SCOPED_TRACE("on, after the system's colours changed");
      ExpectBackgrounds(true);
      EXPECT_EQ(Show(NameColor({0, 0, 96})), Show({255, 255, 255}));
    }
    high_contrast.Turn(false);
    SCOPED_TRACE("off, the scheme's colours still set");
    ExpectBackgrounds(false);
    EXPECT_EQ(Show(NameColor(kNameBoxGrey)), Show({255, 255, 0}))
        << "yellow caption text reads on the grey: kept";
  }
  SCOPED_TRACE("off, the system's colours back");
  ExpectBackgrounds(false);
  EXPECT_EQ(Show(NameColor(kNameBoxGrey)),
            Show(ui::LegibleTextOn(kNameBoxGrey, SystemRgb(COLOR_CAPTIONTEXT))));
}

// The colour most of a picture shows: a text's background.
Rgb MostCommonColor(const Image& shown) {
  std::map<std::tuple<int, int, int>, int> counts;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      const Rgb c = shown.At(x, y);
      ++counts[{c.r, c.g, c.b}];
    }
  auto most = counts.begin();
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it->second > most->second) most = it;
  const auto [r, g, b] = most->first;
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// Under the stand-in high contrast every text the window shows, disabled
// ones included, reads at least 4.5 to 1 against what it stands on.
TEST_F(ColorsTest, EveryTextReadsUnderHighContrast) {
  TypeText(L"WMW");
  HighContrastSwitch high_contrast(*window_);
  SystemColorsForTest scheme(kHighContrastScheme);
  high_contrast.Turn(true);
  Pump(200);
  COMBOBOXINFO combo{};
  combo.cbSize = sizeof combo;
  ASSERT_TRUE(GetComboBoxInfo(Get(ControlId::ColorChooser), &combo));
  // A frame's caption stands in its top edge, above the controls inside.
  const auto caption = [this](ControlId frame) {
    RECT r = ScreenRectOf(Get(frame));
    r.left += 4;
    r.right -= 4;
    r.bottom = r.top + ui::TwipsToPixels(240, ScreenDpi()) - 2;
    return r;
  };
  const auto check = [](const char* what, const RECT& on_screen) {
    SCOPED_TRACE(what);
    const Image shown = CaptureScreen(on_screen);
    const Rgb background = MostCommonColor(shown);
    const Rgb text = TextColorIn(shown, background);
    const double ratio = ui::ContrastRatio(text, background);
    std::cout << what << ": " << Show(text) << " on " << Show(background) << ", " << ratio << " to 1\n";
    EXPECT_GE(ratio, ui::kLegibleContrast) << Show(text) << " on " << Show(background);
  };
  check("typed name", Inside(ScreenRectOf(Get(ControlId::NameBox)), 3));
  check("chooser's text", Inside(ScreenRectOf(combo.hwndItem), 1));
  check("Add", Inside(ScreenRectOf(Get(ControlId::AddButton)), 3));
  check("Copy Name", Inside(ScreenRectOf(Get(ControlId::CopyNameButton)), 3));
  check("read-me text", Inside(ScreenRectOf(Get(ControlId::ReadMeBox)), 3));
  check("release label", ScreenRectOf(Get(ControlId::ReleaseLabel)));
  check("Enter Your Name", caption(ControlId::NameFrame));
  check("Colors", caption(ControlId::LegendFrame));
  check("ReadMe.txt", caption(ControlId::ReadMeFrame));
  SetCursorPos(0, 0);  // away from the list, which follows the mouse
  SendMessageW(Get(ControlId::ColorChooser), CB_SHOWDROPDOWN, TRUE, 0);
  Pump(300);
  RECT row{};
  SendMessageW(combo.hwndList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  MapWindowPoints(combo.hwndList, HWND_DESKTOP, reinterpret_cast<POINT*>(&row), 2);
  check("a row of the open list", row);
  SendMessageW(combo.hwndList, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
  MapWindowPoints(combo.hwndList, HWND_DESKTOP, reinterpret_cast<POINT*>(&row), 2);
  check("the picked row", row);
  SendMessageW(Get(ControlId::ColorChooser), CB_SHOWDROPDOWN, FALSE, 0);
}

}  // namespace
}  // namespace kestrune::win32::testing
