// What screen readers hear beyond what the page shows, in the compiled
// rule's words: the name box's description, the name as it is said with
// each code as its colour's label, and the status messages, told through
// the page's live region (`status`, role=status: polite) without moving
// the focus. Nothing visible changes.
export function ScreenReaderText(input, status, rules) {
  function describeName() {
    const spoken = rules.spokenName(input.value);
    if (spoken) input.setAttribute("aria-description", spoken);
    else input.removeAttribute("aria-description");
  }

  // The region's words are put in anew as a new text, so that the same
  // status twice (Copy Name twice) is told twice.
  function tell(text) {
    if (!text) return;
    status.replaceChildren(document.createTextNode(text));
  }

  // Whether typing or a paste stopped at the limit is the compiled rule's
  // to say, once the box's own rule has decided what went in.
  input.addEventListener("beforeinput", (event) => {
    if (event.isComposing || !event.inputType.startsWith("insert")) return;
    const offered = event.data !== null ? event.data
                    : event.dataTransfer ? event.dataTransfer.getData("text/plain") : null;
    if (!offered) return;
    const before = input.value.length - input.selectionEnd + input.selectionStart;
    setTimeout(() => {
      const after = input.value;
      tell(rules.nameFullStatus(offered.length, Math.max(after.length - before, 0), after));
    }, 0);
  });
  // Firefox has Orca say a new description of the focused box at once: while
  // the user types, it is given once the typing pauses, not at every key.
  let pending = 0;
  input.addEventListener("input", () => {
    clearTimeout(pending);
    pending = setTimeout(describeName, document.activeElement === input ? 600 : 0);
  });
  input.addEventListener("blur", () => {
    clearTimeout(pending);
    describeName();
  });
  describeName();

  return { nameChanged: describeName, tell };
}
