import { WriteClipboard } from "./clipboard.js";
import { OrderFocus } from "./focus.js";

// The window: each button runs the click its description names, through
// the compiled rule; Tab follows the description's order; Enter and Escape
// click no button. What a click did is told to screen readers (`speech`).
export function MainWindow(form, rules, nameBox, chooser, report, speech) {
  const controls = new Map();
  form.querySelectorAll("[data-control]").forEach((element) => controls.set(Number(element.dataset.control), element));

  // The compiled click says where its result goes; the button's data-click
  // only marks a button that has one.
  // Copy Name is told once the browser took the text. A click that failed,
  // and a clipboard the browser refused, are told in the compiled rules'
  // words, the name kept.
  function click(control) {
    const [chooserText, before] = [chooser.read(), nameBox.read()];
    const result = rules.click(control, chooserText, before);
    const told = (after) => speech.tell(rules.clickStatus(control, chooserText, before, after));
    if (result.goesTo === "clipboard") {
      WriteClipboard(result.text).then(() => told(before), (error) =>
        report.reporting(() => rules.clipboardRefused(error && error.message ? error.message : "")));
      return;
    }
    if (result.goesTo === "nameBox") {
      nameBox.write(result.text);
      speech.nameChanged();
    }
    told(nameBox.read());
  }
  for (const [control, element] of controls)
    if (element.localName === "button" && element.dataset.click)
      element.addEventListener("click", () => report.reporting(() => click(control)));

  // Enter clicks no button, as in the desktop window.
  form.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && event.target.localName === "button") event.preventDefault();
  });
  OrderFocus(form, controls, rules);
}
