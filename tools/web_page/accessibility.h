// What screen readers get from the page's elements: the names and
// descriptions of the window's description as ARIA attributes, the roles
// where an element's own is not the control's, and the combo box pattern of
// WAI-ARIA 1.2 (an editable combo box without completion).
#pragma once

#include <string>

#include "ui/form_description.h"

namespace kestrune::web {

// The control's name where its caption does not say it: aria-label.
std::string NameAttribute(const ui::ControlDescription& c);

// A disabled label is told as such: a group that is disabled.
std::string DisabledLabelAttributes();

// The legend is an image with its name and, in an element of its own
// (DescriptionElement), its description.
std::string ImageAttributes(const ui::ControlDescription& c);
std::string DescriptionElement(const ui::ControlDescription& c);

// The chooser's text field, its button that opens the list, the list, and
// a row of it; `list_id` is the list's element.
std::string ComboBoxAttributes(const std::string& list_id);
std::string OpenerAttributes(const ui::ControlDescription& c, const std::string& list_id);
std::string ListBoxAttributes(const ui::ControlDescription& c);
std::string OptionAttributes();

// The page's live region, where the script tells screen readers what a
// click did (a status message: polite), hidden from the eye.
std::string StatusElement();

}  // namespace kestrune::web
