/*
 * Turns the action named in a control's description into a name operation, passing on just the
 * controls that operation uses.
 */
#include "ui/click_actions.h"

#include "core/name_operations.h"

namespace kestrune::ui {

void RunClickAction(ClickAction action, const ClickTargets& targets) {
  switch (action) {
    case ClickAction::AddColorCode: AppendColorCode(targets.chooser, targets.name_box); return;
    case ClickAction::CopyName: CopyNameToClipboard(targets.name_box, targets.clipboard); return;
    case ClickAction::None: return;
  }
}

}  // namespace kestrune::ui
