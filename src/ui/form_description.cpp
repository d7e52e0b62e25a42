#include "form_description.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "name_limit.h"

namespace kestrune::ui {
namespace {

constexpr Rgb kFormGrey{224, 224, 224};
constexpr Rgb kNameBoxGrey{64, 64, 64};
constexpr int kCaptionTextSystemColor = 9;

constexpr FontSpec kWindowDefault{};
constexpr FontSpec kVerdanaBoldItalic{u"Verdana", 825, 700, true};
constexpr FontSpec kArial{u"Arial", 825, 400, false};
constexpr FontSpec kArialBold{u"Arial", 825, 700, false};

constexpr ColorSpec kDefault{};
constexpr ColorSpec Fixed(Rgb rgb) {
  return {ColorSpec::Kind::Fixed, rgb, 0};
}
constexpr ColorSpec System(int index) {
  return {ColorSpec::Kind::System, {}, index};
}

using enum ControlId;
using enum ControlKind;

constexpr std::array<ControlDescription, 11> kControls{{
    {Frame3,
     "Frame3",
     Frame,
     {},
     120,
     1560,
     4815,
     2535,
     u"ReadMe.txt",
     Content::None,
     kVerdanaBoldItalic,
     Fixed(kFormGrey),
     kDefault,
     true,
     false,
     0,
     8},
    {Text2, "Text2", TextBox, Frame3, 120, 240, 4575, 2175, u"", Content::ReadMeText, kArial,
     Fixed({255, 255, 255}), kDefault, false, true, 0, 9},
    {Frame4,
     "Frame4",
     Frame,
     {},
     5040,
     120,
     1815,
     3975,
     u"Colors",
     Content::None,
     kVerdanaBoldItalic,
     Fixed(kFormGrey),
     kDefault,
     true,
     false,
     0,
     6},
    {Image1,
     "Image1",
     Picture,
     Frame4,
     120,
     240,
     1635,
     3645,
     u"",
     Content::ColorLegend,
     kWindowDefault,
     kDefault,
     kDefault,
     true,
     false,
     0,
     {}},
    {Frame2,
     "Frame2",
     Frame,
     {},
     240,
     720,
     2775,
     735,
     u"",
     Content::None,
     kWindowDefault,
     Fixed(kFormGrey),
     kDefault,
     true,
     false,
     0,
     2},
    {Command1, "Command1", PushButton, Frame2, 2040, 240, 615, 315, u"Add", Content::None, kArial, kDefault,
     kDefault, true, false, 0, 4},
    {Combo1, "Combo1", ComboBox, Frame2, 120, 240, 1815, 330, u"01. Bright White", Content::ColorLabels,
     kArialBold, Fixed(kNameBoxGrey), System(kCaptionTextSystemColor), true, false, 0, 3},
    {Frame1,
     "Frame1",
     Frame,
     {},
     120,
     120,
     4815,
     975,
     u"Enter Your Name",
     Content::None,
     kVerdanaBoldItalic,
     Fixed(kFormGrey),
     kDefault,
     true,
     false,
     0,
     0},
    {Command2, "Command2", PushButton, Frame1, 3000, 600, 1695, 315, u"Copy  Name", Content::None,
     kWindowDefault, kDefault, kDefault, true, false, 0, 5},
    {Text1, "Text1", TextBox, Frame1, 120, 240, 4575, 285, u"", Content::None, kArialBold,
     Fixed(kNameBoxGrey), System(kCaptionTextSystemColor), true, false, kNameMaxUnits, 1},
    {Label3,
     "Label3",
     Label,
     {},
     3000,
     1200,
     1935,
     255,
     u"Release: 11 - 06 - 2005",
     Content::None,
     kArialBold,
     kDefault,
     kDefault,
     false,
     false,
     0,
     7},
}};

constexpr FormDescription kMainForm{"Form1",  u"Kestrune [~] Color Name Maker", 6975, 4170, kFormGrey,
                                    kControls};

}  // namespace

const FormDescription& MainForm() {
  return kMainForm;
}

const ControlDescription& Describe(ControlId id) {
  const auto* found = std::ranges::find(kControls, id, &ControlDescription::id);
  if (found == kControls.end()) throw std::logic_error("control missing from the window's description");
  return *found;
}

}  // namespace kestrune::ui
