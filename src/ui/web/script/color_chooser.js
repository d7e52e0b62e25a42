// The chooser: an editable combo box as WAI-ARIA 1.2 describes one without
// completion. Typing changes only its text; Alt+Down (or F4, or the button)
// opens the list and Alt+Up, Escape or Enter close it; the arrow keys move
// the pick, open or closed, as a Windows drop-down combo box does.
export function Chooser(input, rules) {
  const list = document.getElementById(input.getAttribute("aria-controls"));
  const opener = input.parentElement.querySelector("button");
  const options = Array.from(list.children);
  let active = -1;

  const isOpen = () => !list.hidden;
  function show(index) {
    options.forEach((option, i) => option.setAttribute("aria-selected", i === index ? "true" : "false"));
    active = index;
    if (index >= 0 && isOpen()) {
      input.setAttribute("aria-activedescendant", options[index].id);
      options[index].scrollIntoView({ block: "nearest" });
    } else {
      input.removeAttribute("aria-activedescendant");
    }
  }
  // The row whose label the text is, exactly, or none: Add's own lookup.
  const rowOfText = () => rules.chooserRow(input.value);
  function setOpen(open) {
    list.hidden = !open;
    input.setAttribute("aria-expanded", String(open));
    opener.setAttribute("aria-expanded", String(open));
    show(open ? rowOfText() : -1);
  }
  function pick(index) {
    input.value = options[index].textContent;
    show(index);
    input.setSelectionRange(0, input.value.length);
  }

  input.addEventListener("keydown", (event) => {
    const key = event.key;
    if ((event.altKey && (key === "ArrowDown" || key === "ArrowUp")) || key === "F4") {
      setOpen(key === "F4" ? !isOpen() : key === "ArrowDown");
    } else if (key === "ArrowDown" || key === "ArrowUp") {
      const from = active >= 0 ? active : rowOfText();
      const step = key === "ArrowDown" ? 1 : -1;
      pick(from < 0 ? 0 : Math.min(options.length - 1, Math.max(0, from + step)));
    } else if ((key === "Escape" || key === "Enter") && isOpen()) {
      setOpen(false);
    } else {
      return;
    }
    event.preventDefault();
  });
  input.addEventListener("input", () => show(isOpen() ? rowOfText() : -1));
  // The button and the rows leave the focus in the text field.
  opener.addEventListener("pointerdown", (event) => event.preventDefault());
  opener.addEventListener("click", () => {
    setOpen(!isOpen());
    input.focus();
  });
  list.addEventListener("pointerdown", (event) => event.preventDefault());
  list.addEventListener("click", (event) => {
    const index = options.indexOf(event.target.closest("[role=option]"));
    if (index < 0) return;
    pick(index);
    setOpen(false);
    input.focus();
  });
  input.addEventListener("blur", () => setOpen(false));

  return { read: () => input.value };
}
