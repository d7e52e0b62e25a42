// Where Tab moves the focus in the window: the description's order, round
// its ring as in the desktop window, by the compiled rule. `controls` maps
// each control's number to its element.
export function OrderFocus(form, controls, rules) {
  const idOf = (element) => (element && element.dataset.control !== undefined ? Number(element.dataset.control) : -1);
  form.addEventListener("keydown", (event) => {
    // WebKitGTK names Shift+Tab's key "Unidentified"; its code says Tab.
    if ((event.key !== "Tab" && event.code !== "Tab") || event.altKey || event.ctrlKey || event.metaKey) return;
    const next = rules.nextTabStop(idOf(event.target), event.shiftKey);
    if (next < 0) return;
    event.preventDefault();
    controls.get(next).focus();
  });
}
