import { WriteClipboard } from "./clipboard.js";

// The window: each button runs the click its description names, through
// the compiled rule; Tab follows the description's order; Enter and Escape
// click no button.
export function MainWindow(form, rules, nameBox, chooser, report) {
  const controls = new Map();
  form.querySelectorAll("[data-control]").forEach((element) => controls.set(Number(element.dataset.control), element));
  const idOf = (element) => (element && element.dataset.control !== undefined ? Number(element.dataset.control) : -1);

  // The compiled click says where its result goes; the button's data-click
  // only marks a button that has one.
  function click(control) {
    const result = rules.click(control, chooser.read(), nameBox.read());
    if (result.goesTo === "nameBox") {
      nameBox.write(result.text);
    } else if (result.goesTo === "clipboard") {
      WriteClipboard(result.text).catch((error) =>
        report.show(rules.clipboardErrorText(error && error.message ? error.message : "")));
    }
  }
  for (const [control, element] of controls)
    if (element.localName === "button" && element.dataset.click)
      element.addEventListener("click", () => click(control));

  form.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && event.target.localName === "button") event.preventDefault();
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) return;
    const next = rules.nextTabStop(idOf(event.target), event.shiftKey);
    if (next < 0) return;
    event.preventDefault();
    controls.get(next).focus();
  });
}
