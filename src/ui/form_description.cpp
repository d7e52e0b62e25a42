#include "ui/form_description.h"

#include <array>

#include "core/legend_image.h"
#include "core/name_limit.h"

namespace kestrune::ui {
namespace {

// The same grey as kLegendBackground, so the legend picture blends into its frame; change both
// together.
constexpr Rgb kFormGrey{224, 224, 224};
// Where the caption colour is too faint on this grey, ColorsOf falls back to white, which
// contrasts about 10 to 1 here against black's 2 to 1.
constexpr Rgb kNameBoxGrey{64, 64, 64};
constexpr Rgb kWhite{255, 255, 255};

// The empty face is what marks the default; the size stays 0 and is no real size.
constexpr FontSpec kWindowDefault{};
constexpr FontSpec kVerdanaBoldItalic{u"Verdana", 825, 700, true};
constexpr FontSpec kArial{u"Arial", 825, 400, false};
constexpr FontSpec kArialBold{u"Arial", 825, 700, false};

// The system member keeps its zero value, CaptionText, which has no meaning while kind is Fixed.
constexpr ColorSpec Fixed(Rgb rgb) {
  return {.kind = ColorSpec::Kind::Fixed, .rgb = rgb};
}
// Names a role instead of a colour; ColorsOf looks it up in the SystemPalette it is given.
constexpr ColorSpec kCaptionText{.kind = ColorSpec::Kind::System, .system = SystemColor::CaptionText};

using enum ControlId;
using enum ControlKind;

// The legend's place is its picture's size at the reference resolution, and
// its frame and the window grow with it: a row more in the colour table
// makes them taller, with no number here to change.
constexpr int kTwipsPerPixel = kTwipsPerInch / kReferenceDpi;
static_assert(kTwipsPerPixel * kReferenceDpi == kTwipsPerInch, "a pixel must be a whole number of twips");
constexpr TwipsRect kLegendPlace{120, 240, kLegendWidth * kTwipsPerPixel, kLegendHeight * kTwipsPerPixel};
constexpr int kLegendFrameTop = 120;
constexpr int kLegendFrameHeight = kLegendPlace.top + kLegendPlace.height + 90;  // 90: the margin below
constexpr int kClientHeight = kLegendFrameTop + kLegendFrameHeight + 75;

// In stacking order, top first; each control reads as one entry.
// clang-format off
constexpr std::array<ControlDescription, kControlCount> kControls{{
    {.id = ReadMeFrame, .name = "Frame3", .kind = Frame, .parent = {},
     .twips = {120, 1560, 4815, 2535}, .text = u"ReadMe.txt",
     .font = kVerdanaBoldItalic, .background = Fixed(kFormGrey), .tab_index = 8},
    {.id = ReadMeBox, .name = "Text2", .kind = TextBox, .parent = ReadMeFrame,
     .twips = {120, 240, 4575, 2175}, .content = Content::ReadMeText,
     .font = kArial, .background = Fixed(kWhite), .enabled = false, .multiline = true, .tab_index = 9,
     .accessible_name = u"Read me"},
    {.id = LegendFrame, .name = "Frame4", .kind = Frame, .parent = {},
     .twips = {5040, kLegendFrameTop, 1815, kLegendFrameHeight}, .text = u"Colors",
     .font = kVerdanaBoldItalic, .background = Fixed(kFormGrey), .tab_index = 6},
    {.id = Legend, .name = "Image1", .kind = Picture, .parent = LegendFrame,
     .twips = kLegendPlace, .content = Content::ColorLegend,
     .accessible_name = u"Color legend",
     .accessible_description = u"Lists the 30 colors by label, each beside its swatch"},
    {.id = ChooserFrame, .name = "Frame2", .kind = Frame, .parent = {},
     .twips = {240, 720, 2775, 735},
     .font = kWindowDefault, .background = Fixed(kFormGrey), .tab_index = 2},
    {.id = AddButton, .name = "Command1", .kind = PushButton, .parent = ChooserFrame,
     .twips = {2040, 240, 615, 315}, .text = u"Add",
     .font = kArial, .tab_index = 4, .click = ClickAction::AddColorCode,
     .accessible_name = u"Add"},
    {.id = ColorChooser, .name = "Combo1", .kind = ComboBox, .parent = ChooserFrame,
     .twips = {120, 240, 1815, 330}, .text = u"01. Bright White", .content = Content::ColorLabels,
     .font = kArialBold, .background = Fixed(kNameBoxGrey), .foreground = kCaptionText, .tab_index = 3,
     .accessible_name = u"Color"},
    {.id = NameFrame, .name = "Frame1", .kind = Frame, .parent = {},
     .twips = {120, 120, 4815, 975}, .text = u"Enter Your Name",
     .font = kVerdanaBoldItalic, .background = Fixed(kFormGrey), .tab_index = 0},
    {.id = CopyNameButton, .name = "Command2", .kind = PushButton, .parent = NameFrame,
     .twips = {3000, 600, 1695, 315}, .text = u"Copy  Name",
     .font = kWindowDefault, .tab_index = 5, .click = ClickAction::CopyName,
     .accessible_name = u"Copy Name"},  // as it is said: the caption's two spaces are for the eye
    {.id = NameBox, .name = "Text1", .kind = TextBox, .parent = NameFrame,
     .twips = {120, 240, 4575, 285},
     .font = kArialBold, .background = Fixed(kNameBoxGrey), .foreground = kCaptionText,
     .max_length = kNameMaxUnits, .tab_index = 1,
     .accessible_name = u"Your name"},
    {.id = ReleaseLabel, .name = "Label3", .kind = Label, .parent = {},
     .twips = {3000, 1200, 1935, 255}, .text = u"Release: 11 - 06 - 2005",
     .font = kArialBold, .enabled = false, .tab_index = 7},
}};
// clang-format on

// Describe() finds a control by its place in the table.
constexpr bool EachIdAtItsPlace() {
  // With Legend listed before LegendFrame, place 2 would hold id 3 and the check fails. A
  // forgotten entry fails too: the array's last place is then zero-filled and carries id 0.
  for (std::size_t i = 0; i < kControls.size(); ++i)
    if (static_cast<std::size_t>(kControls[i].id) != i) return false;
  return true;
}
static_assert(EachIdAtItsPlace(), "the controls must stand in the order of their ids");

// The ReadMe frame ends where the legend's frame ends: when the legend
// grows, give the frame and its box (ReadMeFrame, ReadMeBox) the same
// height more.
constexpr int Bottom(ControlId id) {
  return kControls[static_cast<std::size_t>(id)].twips.top + kControls[static_cast<std::size_t>(id)].twips.height;
}
static_assert(Bottom(ReadMeFrame) == Bottom(LegendFrame), "the two frames must end together");

constexpr FormDescription kMainForm{.title = u"Kestrune [~] Color Name Maker",
                                    .client_width = 6975,
                                    .client_height = kClientHeight,
                                    .background = kFormGrey,
                                    .controls = kControls};

}  // namespace

// The reference, and the controls span in it, stay valid for the whole run, as both tables are
// static constants.
const FormDescription& MainForm() {
  return kMainForm;
}

// Indexes directly, without a search or a range check: NameBox is 9 and gives the tenth entry. The
// id must be one of the named enumerators.
const ControlDescription& Describe(ControlId id) {
  return kControls[static_cast<std::size_t>(id)];
}

}  // namespace kestrune::ui
