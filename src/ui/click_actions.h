// What a click on a control does, the same in every shell: the shell hands
// over its views of the controls and the clipboard.
#pragma once

#include "core/name_controls.h"
#include "ui/form_description.h"

namespace kestrune::ui {

struct ClickTargets {
  ColorChooser& chooser;
  NameBox& name_box;
  Clipboard& clipboard;
};

// Runs the name operation the click stands for; throws as it does. Nothing
// for ClickAction::None.
void RunClickAction(ClickAction action, const ClickTargets& targets);

}  // namespace kestrune::ui
