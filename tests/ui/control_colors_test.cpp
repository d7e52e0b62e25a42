// How legible a colour is on another, and which colours each control gets
// from the system's colours, with high contrast off and on.
#include "ui/control_colors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui/contrast.h"

namespace kestrune::ui {
namespace {

using enum ControlId;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kNameBoxGrey{64, 64, 64};
constexpr Rgb kFormGrey{224, 224, 224};

double Rounded(double ratio, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(ratio * scale) / scale;
}

TEST(ContrastRatio, FollowsTheWcagFormula) {
  struct Case {
    Rgb a, b;
    double ratio;  // as WCAG tools show it, to two decimals
  };
  const Case cases[] = {
      {kBlack, kWhite, 21.0},
      {kWhite, kBlack, 21.0},
      {kBlack, kNameBoxGrey, 2.03},
      {kWhite, kNameBoxGrey, 10.37},
      {kFormGrey, {230, 230, 230}, 1.06},
      {{255, 0, 0}, kWhite, 4.0},
      {{119, 119, 119}, kWhite, 4.48},
      {{118, 118, 118}, kWhite, 4.54},
      {kNameBoxGrey, kNameBoxGrey, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.a.r} << "," << int{c.a.g} << "," << int{c.a.b} << " on "
                                    << int{c.b.r} << "," << int{c.b.g} << "," << int{c.b.b});
    EXPECT_DOUBLE_EQ(Rounded(ContrastRatio(c.a, c.b), 2), c.ratio);
  }
  EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
}

TEST(LegibleTextOn, KeepsTheWantedColourFromFourAndAHalfToOne) {
  struct Case {
    Rgb background, wanted, shown;
  };
  const Case cases[] = {
      {kNameBoxGrey, kBlack, kWhite},                    // 2.03: the mend
      {kNameBoxGrey, kWhite, kWhite},                    // 10.4
      {kNameBoxGrey, {255, 255, 0}, {255, 255, 0}},      // yellow: kept
      {kNameBoxGrey, {170, 170, 170}, kWhite},           // 4.46
      {kNameBoxGrey, {175, 175, 175}, {175, 175, 175}},  // 4.73
      {kWhite, {118, 118, 118}, {118, 118, 118}},        // 4.54
      {kWhite, {119, 119, 119}, kBlack},                 // 4.48: on light, black reads best
      {kFormGrey, {230, 230, 230}, kBlack},              // a dark desktop's text on the frames
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.wanted.r} << "," << int{c.wanted.g} << "," << int{c.wanted.b}
                                    << " on " << int{c.background.r});
    EXPECT_EQ(LegibleTextOn(c.background, c.wanted), c.shown);
  }
}

TEST(GreyedTextOn, GoesHalfwayToTheBackground) {
  EXPECT_EQ(GreyedTextOn(kWhite, kBlack), (Rgb{128, 128, 128}));
  EXPECT_EQ(GreyedTextOn(kFormGrey, kBlack), (Rgb{112, 112, 112}));
  EXPECT_EQ(GreyedTextOn(kNameBoxGrey, kWhite), (Rgb{160, 160, 160}));
}

// Wine's default colours: black caption text, as on Windows 7 to 11.
constexpr SystemPalette kWineDefault{.face = {245, 245, 245},
                                     .face_text = kBlack,
                                     .field = kWhite,
                                     .field_text = kBlack,
                                     .button = {245, 245, 245},
                                     .button_text = kBlack,
                                     .caption_text = kBlack};
// A dark desktop: light text everywhere, white caption text.
constexpr SystemPalette kDarkDesktop{.face = {53, 53, 53},
                                     .face_text = {230, 230, 230},
                                     .field = {42, 42, 42},
                                     .field_text = {240, 240, 240},
                                     .button = {60, 60, 60},
                                     .button_text = {235, 235, 235},
                                     .caption_text = kWhite};

TEST(ColorsOf, DescribedBackgroundsWithLegibleText) {
  struct Case {
    ControlId id;
    SystemPalette system;
    ControlColors colors;
  };
  const Case cases[] = {
      // The caption-text colour, black, is replaced on the dark grey; white stays.
      {NameBox, kWineDefault, {kNameBoxGrey, kWhite, Rgb{160, 160, 160}}},
      {ColorChooser, kWineDefault, {kNameBoxGrey, kWhite, Rgb{160, 160, 160}}},
      {NameBox, kDarkDesktop, {kNameBoxGrey, kWhite, Rgb{160, 160, 160}}},
      // Frames and the label stand on the window's grey: the default text
      // colour where it reads, else black.
      {NameFrame, kWineDefault, {kFormGrey, kBlack, Rgb{112, 112, 112}}},
      {NameFrame, kDarkDesktop, {kFormGrey, kBlack, Rgb{112, 112, 112}}},
      {ReleaseLabel, kDarkDesktop, {kFormGrey, kBlack, Rgb{112, 112, 112}}},
      {ReadMeBox, kDarkDesktop, {kWhite, kBlack, Rgb{128, 128, 128}}},
      {Legend, kWineDefault, {kFormGrey, kBlack, Rgb{112, 112, 112}}},
      // A push button keeps the system's face and caption colours; it stands
      // on its frame's grey.
      {AddButton, kDarkDesktop, {kFormGrey, std::nullopt, std::nullopt}},
      {CopyNameButton, kWineDefault, {kFormGrey, std::nullopt, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.id).name);
    EXPECT_EQ(ColorsOf(Describe(c.id), c.system), c.colors);
  }
  EXPECT_EQ(FormBackground(kDarkDesktop), kFormGrey);
}

TEST(ColorsOf, UnderHighContrastEveryControlTakesTheSystemsColours) {
  SystemPalette high_contrast = kDarkDesktop;
  high_contrast.high_contrast = true;
  for (const auto& c : MainForm().controls) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ColorsOf(c, high_contrast), ControlColors{});
  }
  EXPECT_EQ(FormBackground(high_contrast), std::nullopt);
}

TEST(ColorsOf, AFixedTextColourStaysAndAFieldWithoutOneKeepsTheSystems) {
  ControlDescription box = Describe(NameBox);
  box.foreground = {.kind = ColorSpec::Kind::Fixed, .rgb = {70, 70, 70}};
  EXPECT_EQ(ColorsOf(box, kWineDefault).text, (Rgb{70, 70, 70})) << "described, however dim";
  box.background = {};
  box.foreground = {};
  EXPECT_EQ(ColorsOf(box, kWineDefault), ControlColors{}) << "the system's field, the system's text";
  box.foreground = {.kind = ColorSpec::Kind::System, .system = SystemColor::CaptionText};
  SystemPalette white_caption = kWineDefault;
  white_caption.caption_text = kWhite;
  EXPECT_EQ(ColorsOf(box, white_caption).background, std::nullopt);
  EXPECT_EQ(ColorsOf(box, white_caption).text, kBlack) << "white on the system's white field";
}

}  // namespace
}  // namespace kestrune::ui
