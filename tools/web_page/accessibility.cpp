/*
 * Builds ARIA attributes and small elements as plain strings for the markup code to splice in;
 * each non-empty attribute string starts with a space, so it can directly follow a tag name or
 * another attribute.
 */
#include "accessibility.h"

#include "html.h"

namespace kestrune::web {

std::string NameAttribute(const ui::ControlDescription& c) {
  return c.accessible_name.empty() ? "" : " aria-label=\"" + Escaped(c.accessible_name) + "\"";
}

std::string DisabledLabelAttributes() {
  return " role=\"group\" aria-disabled=\"true\"";
}

std::string ImageAttributes(const ui::ControlDescription& c) {
  std::string attributes = " role=\"img\"";
  // Written under the same condition as DescriptionElement's span and with the same "-about"
  // suffix, so the reference has a target; change both together.
  if (!c.accessible_description.empty())
    attributes += " aria-describedby=\"" + std::string(c.name) + "-about\"";
  return attributes;
}

std::string DescriptionElement(const ui::ControlDescription& c) {
  if (c.accessible_description.empty()) return "";
  // Though hidden, the span still supplies the description, since aria-describedby may point to
  // hidden elements.
  return "<span id=\"" + std::string(c.name) + "-about\" hidden>" + Escaped(c.accessible_description) +
         "</span>";
}

// The collapsed state matches the list, which ListMarkup writes as hidden.
std::string ComboBoxAttributes(const std::string& list_id) {
  return " role=\"combobox\" aria-autocomplete=\"none\" aria-expanded=\"false\" aria-controls=\"" + list_id +
         "\"";
}

std::string OpenerAttributes(const ui::ControlDescription& c, const std::string& list_id) {
  // Out of the Tab order, as the pattern has it: the keyboard opens the list
  // from the text field.
  return " tabindex=\"-1\" aria-label=\"" + Escaped(c.accessible_name) +
         " list\" aria-expanded=\"false\" aria-controls=\"" + list_id + "\"";
}

std::string ListBoxAttributes(const ui::ControlDescription& c) {
  return " role=\"listbox\"" + NameAttribute(c);
}

std::string OptionAttributes() {
  // ColorRules highlights the row whose aria-selected is true, so none starts highlighted.
  return " role=\"option\" aria-selected=\"false\"";
}

std::string StatusElement() {
  return "<div id=\"status\" role=\"status\" class=\"for-screen-readers\"></div>";
}

}  // namespace kestrune::web
