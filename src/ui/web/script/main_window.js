import { WriteClipboard } from "./clipboard.js";

// The window: each button runs the click its description names, through
// the compiled rule; Tab follows the description's order; Enter and Escape
// click no button; the window shrinks to fit a narrow screen.
export function MainWindow(form, rules, nameBox, chooser, report) {
  const controls = new Map();
  form.querySelectorAll("[data-control]").forEach((element) => controls.set(Number(element.dataset.control), element));
  const idOf = (element) => (element && element.dataset.control !== undefined ? Number(element.dataset.control) : -1);

  // The button's data-click says where the result goes: "add" leaves the
  // name to show, "copy" the text for the clipboard.
  function click(control, action) {
    const result = rules.click(control, chooser.read(), nameBox.read());
    if (action === "add") {
      nameBox.write(result);
    } else {
      WriteClipboard(result).catch((error) =>
        report.show(rules.clipboardErrorText(error && error.message ? error.message : "")));
    }
  }
  for (const [control, element] of controls)
    if (element.localName === "button" && element.dataset.click)
      element.addEventListener("click", () => click(control, element.dataset.click));

  form.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && event.target.localName === "button") event.preventDefault();
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) return;
    const next = rules.nextTabStop(idOf(event.target), event.shiftKey);
    if (next < 0) return;
    event.preventDefault();
    controls.get(next).focus();
  });
}

// The window at its own size where the screen is wide enough; smaller, and
// still whole, where it is not.
export function FitToScreen(windowElement) {
  const natural = windowElement.offsetWidth;
  function fit() {
    const room = document.documentElement.clientWidth - 16;
    const scale = Math.min(1, room / natural);
    windowElement.style.zoom = scale < 1 ? String(scale) : "";
  }
  window.addEventListener("resize", fit);
  fit();
}
