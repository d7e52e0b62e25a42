/*
 * Answers the shells' questions about focus, the starting colour and backgrounds from the form
 * description and the colour table. Nothing is cached: NextTabStop builds the list anew through
 * TabStops, which filters the form's controls with TakesFocus.
 */
#include "ui/shell_rules.h"

#include <algorithm>

namespace kestrune::ui {

bool TakesFocus(const ControlDescription& c) {
  // Controls without a tab index are refused here, which lets TabStops read the index of each stop
  // unchecked.
  if (!c.tab_index || !c.enabled) return false;
  switch (c.kind) {
    case ControlKind::TextBox: return !c.multiline;
    case ControlKind::ComboBox:
    case ControlKind::PushButton: return true;
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::Picture: break;
  }
  return false;
}

// Controls that share a tab index keep their order in the form, because the sort swaps only on a
// strictly smaller index.
std::vector<ControlId> TabStops() {
  std::vector<const ControlDescription*> stops;
  for (const auto& c : MainForm().controls)
    if (TakesFocus(c)) stops.push_back(&c);
  // In order by insertion: a handful of controls, and std::sort's code
  // (std::ranges' is missing from the WebAssembly build's C++ library, LLVM
  // 14's) costs the Windows program file 600 bytes.
  for (std::size_t i = 1; i < stops.size(); ++i)
    for (std::size_t j = i; j > 0 && *stops[j]->tab_index < *stops[j - 1]->tab_index; --j)
      std::swap(stops[j], stops[j - 1]);
  std::vector<ControlId> ids;
  for (const auto* c : stops) ids.push_back(c->id);
  return ids;
}

ControlId NextTabStop(std::optional<ControlId> current, bool backwards) {
  const std::vector<ControlId> stops = TabStops();
  const auto at = current ? std::find(stops.begin(), stops.end(), *current) : stops.end();
  // Needs at least one stop in the form, as front() and back() have no meaning on an empty list.
  if (at == stops.end()) return backwards ? stops.back() : stops.front();
  const auto index = static_cast<std::size_t>(at - stops.begin());
  // The size is added before 1 is taken away so that the unsigned index cannot wrap below zero:
  // with three stops, going back from 0 gives (0 + 3 - 1) % 3 = 2, and going on from 2 gives 0.
  return stops[backwards ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size()];
}

std::optional<std::size_t> InitialChoice(const ControlDescription& chooser) {
  const auto table = ColorTable();
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const ColorEntry& row) { return row.label == chooser.text; });
  if (found == table.end()) return std::nullopt;
  return static_cast<std::size_t>(found - table.begin());
}

Rgb BackgroundOf(const ControlDescription& c) {
  if (c.background.kind == ColorSpec::Kind::Fixed) return c.background.rgb;
  // Climbs the parents until one has a fixed colour, so the chain of parents must not loop; a
  // control without a parent falls through to the window's colour.
  if (c.parent) return BackgroundOf(Describe(*c.parent));
  return MainForm().background;
}

}  // namespace kestrune::ui
