// The name box: whatever brings text in (typing, paste, drop, autofill, an
// input method, a script or an assistive tool), the box keeps the compiled
// rule for text from outside and the limit in whole characters. Where the
// browser asks first (beforeinput), what goes in is decided before; where it
// does not, the box is mended right after, by the same rule.
export function NameBox(input, rules) {
  const native = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value");
  const text = () => native.get.call(input);
  let applying = false; // the box's own edit is going in
  let composing = false;
  let dropped = null; // the text of a drop, as it was dragged

  // Puts the rule's result in the box: through the browser's editing command
  // where it can, so that Undo takes it back, else directly.
  function write(result, start, end, inserted) {
    applying = true;
    try {
      input.setSelectionRange(start, end);
      const ok = inserted === "" ? start === end || document.execCommand("delete")
                                 : document.execCommand("insertText", false, inserted);
      if (!ok || text() !== result.name) native.set.call(input, result.name);
    } finally {
      applying = false;
    }
    input.setSelectionRange(result.caret, result.caret);
  }

  // `inserted` in place of `start` to `end`, as the rule keeps it.
  function insert(start, end, inserted) {
    const now = text();
    const result = rules.nameAfterInsert(now, start, end, inserted);
    const kept = result.name.slice(start, result.caret);
    if (result.name === now.slice(0, start) + kept + now.slice(end)) write(result, start, end, kept);
    else replaceAll(result);
  }

  function replaceAll(result) {
    if (text() !== result.name) native.set.call(input, result.name);
    input.setSelectionRange(result.caret, result.caret);
  }

  // The box as it now is, mended: the text before the caret taken as what
  // just went in, the text after it kept.
  function mend() {
    const now = text();
    const caret = input.selectionEnd === null ? now.length : input.selectionEnd;
    const result = rules.nameAfterInsert(now.slice(caret), 0, 0, now.slice(0, caret));
    if (result.name !== now) replaceAll(result);
  }

  input.addEventListener("beforeinput", (event) => {
    if (applying || composing || event.inputType === "insertCompositionText") return;
    if (event.inputType === "deleteWordBackward" && input.selectionStart === input.selectionEnd) {
      // Ctrl+Backspace: back to where the core's word rule says.
      event.preventDefault();
      const caret = input.selectionStart;
      const start = rules.wordStart(text(), caret);
      if (start < caret) write({ name: text().slice(0, start) + text().slice(caret), caret: start }, start, caret, "");
      return;
    }
    if (!event.inputType.startsWith("insert")) return; // deleting only shortens the name
    if (event.inputType === "insertFromDrop") return; // taken again after it, from the drop's own text
    const inserted = event.data !== null ? event.data
                     : event.dataTransfer ? event.dataTransfer.getData("text/plain") : null;
    if (inserted === null) return; // nothing to judge before: mended after
    const start = input.selectionStart;
    const end = input.selectionEnd;
    const result = rules.nameAfterInsert(text(), start, end, inserted);
    if (result.name === text().slice(0, start) + inserted + text().slice(end)) return; // all of it fits
    event.preventDefault();
    insert(start, end, inserted);
  });

  input.addEventListener("input", (event) => {
    if (applying || composing || event.isComposing) return;
    if (event.inputType === "insertFromDrop" && dropped !== null) {
      // The browser leaves the dropped text selected.
      const now = text();
      const start = input.selectionStart;
      const withoutDrop = now.slice(0, start) + now.slice(input.selectionEnd);
      const result = rules.nameAfterInsert(withoutDrop, start, start, dropped);
      dropped = null;
      replaceAll(result);
      return;
    }
    mend();
  });
  // Where a drop lands is the browser's to say: it goes in, and is then
  // taken again by the rule from the text as it was dragged, line breaks and
  // all (the browser changes them before the input event).
  input.addEventListener("drop", (event) => {
    dropped = event.dataTransfer ? event.dataTransfer.getData("text/plain") : null;
  });
  input.addEventListener("compositionstart", () => {
    composing = true;
  });
  // The composed text is taken once it is committed, never halfway.
  input.addEventListener("compositionend", () => {
    composing = false;
    mend();
  });

  // A script's or an assistive tool's text goes in as text from outside.
  Object.defineProperty(input, "value", {
    configurable: true,
    get: text,
    set(value) {
      native.set.call(input, "");
      replaceAll(rules.nameAfterInsert("", 0, 0, String(value)));
    },
  });
  // So does a script's setRangeText, in place of the selection or the range
  // it names; the caret then stands after what went in.
  input.setRangeText = function (replacement, start, end) {
    const from = start === undefined ? input.selectionStart : start;
    const to = start === undefined ? input.selectionEnd : end;
    replaceAll(rules.nameAfterInsert(text(), from, to, String(replacement)));
  };
  mend(); // what went in before the rules were there

  return {
    read: text,
    // The name an operation leaves, already within the limit; the caret
    // stays where it was, as far as the name reaches.
    write(name) {
      const caret = Math.min(input.selectionStart === null ? 0 : input.selectionStart, name.length);
      native.set.call(input, name);
      if (document.activeElement === input) input.setSelectionRange(caret, caret);
    },
  };
}
