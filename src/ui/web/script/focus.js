// Where Tab moves the focus in the window: the description's order, by the
// compiled rule. `controls` maps each control's number to its element. The
// ring's ends lead out of the page, as on any page (the desktop window goes
// round): Tab from the last stop and Shift+Tab from the first are the
// browser's own.
export function OrderFocus(form, controls, rules) {
  const idOf = (element) => (element && element.dataset.control !== undefined ? Number(element.dataset.control) : -1);
  const first = idOf(form.querySelector("[autofocus]"));
  // The browser's own Tab out of the page passes over the other controls,
  // which the document may hold after the last stop: out of its order until
  // the key has moved the focus.
  function passOverControls(from) {
    const passed = [...controls.values()].filter((element) => element !== from && element.tabIndex >= 0);
    const before = passed.map((element) => element.getAttribute("tabindex"));
    passed.forEach((element) => (element.tabIndex = -1));
    setTimeout(() => passed.forEach((element, i) =>
      before[i] === null ? element.removeAttribute("tabindex") : element.setAttribute("tabindex", before[i])));
  }
  form.addEventListener("keydown", (event) => {
    // WebKitGTK names Shift+Tab's key "Unidentified"; its code says Tab.
    if ((event.key !== "Tab" && event.code !== "Tab") || event.altKey || event.ctrlKey || event.metaKey) return;
    const next = rules.nextTabStop(idOf(event.target), event.shiftKey);
    if (next < 0) return;
    if (idOf(event.target) === (event.shiftKey ? first : rules.nextTabStop(first, true))) {
      passOverControls(event.target);
      return;
    }
    event.preventDefault();
    controls.get(next).focus();
  });
}
