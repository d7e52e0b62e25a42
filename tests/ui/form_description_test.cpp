// The window's description held against how its layout must look.
#include "ui/form_description.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/name_limit.h"
#include "ui/shell_rules.h"
#include "ui/twips.h"

namespace kestrune::ui {
namespace {

using enum ControlId;

struct Box {
  int left, top, right, bottom;
};

// A control's rectangle in window-client twips.
Box Absolute(ControlId id) {
  const auto& c = Describe(id);
  Box b{c.twips.left, c.twips.top, c.twips.left + c.twips.width, c.twips.top + c.twips.height};
  if (c.parent) {
    const Box p = Absolute(*c.parent);
    b = {b.left + p.left, b.top + p.top, b.right + p.left, b.bottom + p.top};
  }
  return b;
}

TEST(MainForm, TitleSizeAndControls) {
  const auto& form = MainForm();
  EXPECT_EQ(form.title, u"Kestrune [~] Color Name Maker");
  EXPECT_EQ(TwipsToPixels(form.client_width, 96), 465);
  EXPECT_EQ(TwipsToPixels(form.client_height, 96), 278);
  std::set<ControlId> ids;
  for (const auto& c : form.controls) {
    EXPECT_TRUE(ids.insert(c.id).second) << c.name;
    EXPECT_EQ(&Describe(c.id), &c) << c.name;
    for (int v : {c.twips.left, c.twips.top, c.twips.width, c.twips.height})
      EXPECT_EQ(v % 15, 0) << c.name << " is off the pixel grid";
    const Box b = Absolute(c.id);
    EXPECT_GE(b.left, 0) << c.name;
    EXPECT_GE(b.top, 0) << c.name;
    EXPECT_LE(b.right, form.client_width) << c.name;
    EXPECT_LE(b.bottom, form.client_height) << c.name;
  }
  EXPECT_EQ(ids.size(), 11u);
}

TEST(MainForm, FramesHoldTheirControlsAndComeFirstInTheStack) {
  const auto& controls = MainForm().controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const auto& c = controls[i];
    if (!c.parent) continue;
    const auto& parent = Describe(*c.parent);
    EXPECT_EQ(parent.kind, ControlKind::Frame) << c.name;
    EXPECT_FALSE(parent.parent.has_value()) << "frames sit on the window";
    EXPECT_LT(&parent, &c) << c.name << " must come after its frame";
    EXPECT_LE(c.twips.left + c.twips.width, parent.twips.width) << c.name;
    EXPECT_LE(c.twips.top + c.twips.height, parent.twips.height) << c.name;
  }
}

TEST(MainForm, LayoutLinesUp) {
  const Box frame1 = Absolute(NameFrame), frame2 = Absolute(ChooserFrame), frame3 = Absolute(ReadMeFrame),
            frame4 = Absolute(LegendFrame), text1 = Absolute(NameBox), text2 = Absolute(ReadMeBox),
            copy = Absolute(CopyNameButton), label = Absolute(ReleaseLabel);
  // Name frame and read-me frame: one above the other, same left and width.
  EXPECT_EQ(frame1.left, frame3.left);
  EXPECT_EQ(frame1.right, frame3.right);
  EXPECT_LT(frame1.bottom, frame3.top);
  // Colours frame: to their right, top level with Frame1, bottom with Frame3.
  EXPECT_GT(frame4.left, frame1.right);
  EXPECT_EQ(frame4.top, frame1.top);
  EXPECT_EQ(frame4.bottom, frame3.bottom);
  // Name box and read-me box: same width and offset in their frames.
  EXPECT_EQ(text1.left - frame1.left, text2.left - frame3.left);
  EXPECT_EQ(text1.top - frame1.top, text2.top - frame3.top);
  EXPECT_EQ(text1.right - text1.left, text2.right - text2.left);
  EXPECT_EQ(copy.right, text1.right);
  // Frame2 starts inside Frame1 below the name box and reaches below Frame1.
  EXPECT_GT(frame2.top, text1.bottom);
  EXPECT_LT(frame2.top, frame1.bottom);
  EXPECT_GT(frame2.bottom, frame1.bottom);
  // The release label: between Frame1 and Frame3, ends at their right edge,
  // overlaps Frame2's right border by one pixel, bottom level with Frame2.
  EXPECT_GE(label.top, frame1.bottom);
  EXPECT_LE(label.bottom, frame3.top);
  EXPECT_EQ(label.right, frame1.right);
  EXPECT_EQ(frame2.right - label.left, 15);
  EXPECT_EQ(label.bottom, frame2.bottom);
}

TEST(MainForm, TabOrderReachesOnlyTheFourInputs) {
  std::set<int> indices;
  std::vector<std::pair<int, ControlId>> focusable;
  for (const auto& c : MainForm().controls) {
    if (c.tab_index) {
      EXPECT_TRUE(indices.insert(*c.tab_index).second) << c.name;
    }
    const bool takes_focus =
        c.enabled && (c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox ||
                      c.kind == ControlKind::PushButton);
    if (takes_focus) focusable.emplace_back(*c.tab_index, c.id);
  }
  std::sort(focusable.begin(), focusable.end());
  const std::vector<std::pair<int, ControlId>> expected{
      {1, NameBox}, {3, ColorChooser}, {4, AddButton}, {5, CopyNameButton}};
  EXPECT_EQ(focusable, expected);
}

TEST(MainForm, NameBoxTakesTheNameLimit) {
  EXPECT_EQ(Describe(NameBox).max_length, kNameMaxUnits);
  EXPECT_EQ(Describe(ColorChooser).content, Content::ColorLabels);
  EXPECT_EQ(Describe(ColorChooser).text, ColorTable().front().label);
}

TEST(MainForm, ScreenReadersHearEachStopAndTheLegendByPurpose) {
  // Every control Tab reaches says what it is for, not what it holds.
  for (const ControlId id : TabStops()) {
    EXPECT_FALSE(Describe(id).accessible_name.empty()) << Describe(id).name;
  }
  for (const auto& c : MainForm().controls) {
    // Spoken as written: no access-key marker, no run of spaces.
    EXPECT_EQ(c.accessible_name.find(u'&'), std::u16string_view::npos) << c.name;
    EXPECT_EQ(c.accessible_name.find(u"  "), std::u16string_view::npos) << c.name;
  }
  // The legend's description counts the table's colours.
  const auto& legend = Describe(Legend);
  EXPECT_FALSE(legend.accessible_name.empty());
  const std::u16string count = [] {
    const std::string digits = std::to_string(ColorTable().size());
    return std::u16string(digits.begin(), digits.end());
  }();
  EXPECT_NE(legend.accessible_description.find(u" " + count + u" colors"), std::u16string_view::npos);
}

TEST(Twips, ToPixels) {
  EXPECT_EQ(TwipsToPixels(6975, 96), 465);
  EXPECT_EQ(TwipsToPixels(15, 96), 1);
  EXPECT_EQ(TwipsToPixels(6975, 144), 698);  // 697.5 rounds up
  EXPECT_EQ(TwipsToPixels(330, 192), 44);
  EXPECT_EQ(PointsToPixels(825, 96), 11);
  EXPECT_EQ(PointsToPixels(825, 120), 14);  // 13.75
}

}  // namespace
}  // namespace kestrune::ui
