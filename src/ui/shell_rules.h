// What every shell decides alike about the window: which controls Tab
// stops at and in which order, which colour starts chosen, and what each
// control stands on. The shells only apply these.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/form_description.h"

namespace kestrune::ui {

// True for the controls Tab stops at: enabled ones with a tab index that
// take typing or clicks from the keyboard (not the read-me box, which is for
// reading).
bool TakesFocus(const ControlDescription& c);

// How many rows the chooser's open list shows at once (it scrolls to the
// rest): a list, not a wall of all 30 running below the window.
inline constexpr int kChooserVisibleRows = 10;

// The controls Tab stops at, by tab index; the first has the focus when the
// window opens.
std::vector<ControlId> TabStops();

// Where Tab (or Shift+Tab, `backwards`) goes from `current`: the next stop
// round the ring, or the first (last) when the focus is on none of them.
ControlId NextTabStop(std::optional<ControlId> current, bool backwards);

// The row of the colour table that the chooser starts on: the one whose
// label is its initial text, if any.
std::optional<std::size_t> InitialChoice(const ControlDescription& chooser);

// The colour a control's background is painted in: its own, else that of
// the frame or window it stands on.
Rgb BackgroundOf(const ControlDescription& c);

}  // namespace kestrune::ui
