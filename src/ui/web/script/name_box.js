// The name box: whatever brings text in (typing, paste, drop, autofill, an
// input method, Undo and Redo, a script or an assistive tool), the box keeps
// the compiled rule for text from outside and the limit in whole characters.
// Where the browser asks first (beforeinput), what goes in is decided
// before; where it does not, the whole text is mended right after, by the
// same rule. The box's own edits go through the browser's editing commands,
// so that its undo history holds the states the user saw.
export function NameBox(input, rules) {
  const native = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value");
  const text = () => native.get.call(input);
  let applying = false; // the box's own edit is going in
  let known = text(); // the text as the box last left it

  // The box's text as the rule keeps it, whoever changed it, and the caret.
  function mended() {
    const now = text();
    const caret = input.selectionEnd === null ? now.length : input.selectionEnd;
    return rules.nameAfterInsert(now, caret, caret, "");
  }

  // The browser keeps an element's undo steps across a text written
  // directly, and would replay them on a text they were not made for; it
  // drops them when the field's editing part is made anew, as a change of
  // its type does. So a text written directly starts the history afresh, as
  // a text set by a program does in the desktop programs.
  function forgetHistory() {
    const type = input.type;
    input.type = "search";
    input.type = type;
  }

  // Writes `result.name` directly where the box does not hold it already,
  // and puts the caret at `result.caret` (where there is one).
  function replace(result) {
    if (text() !== result.name) {
      native.set.call(input, result.name);
      forgetHistory();
    }
    if (result.caret !== undefined) input.setSelectionRange(result.caret, result.caret);
    known = text();
  }

  // Makes the box hold `result.name` by one edit of the browser's, which its
  // undo history keeps: the units that differ from what the box holds,
  // replaced. The browser takes no edit while a script's own editing
  // command is going on: the box is mended once that command is over (before
  // the page is drawn again). Where the box has no focus, or the browser
  // edits otherwise, the text is written directly.
  function edit(result, mayWait = true) {
    const now = text();
    const name = result.name;
    if (now !== name && document.activeElement === input) {
      let start = 0;
      while (start < now.length && start < name.length && now[start] === name[start]) ++start;
      let end = 0;
      while (end < now.length - start && end < name.length - start &&
             now[now.length - 1 - end] === name[name.length - 1 - end])
        ++end;
      const middle = name.slice(start, name.length - end);
      const [from, to] = [input.selectionStart, input.selectionEnd];
      let taken = false;
      applying = true;
      try {
        input.setSelectionRange(start, now.length - end);
        taken = middle === "" ? document.execCommand("delete") : document.execCommand("insertText", false, middle);
      } finally {
        applying = false;
      }
      if (!taken && mayWait) {
        input.setSelectionRange(from, to);
        queueMicrotask(() => mend(false));
        return;
      }
    }
    replace(result);
  }

  function mend(mayWait = true) {
    const result = mended();
    if (result.name !== text()) edit(result, mayWait);
    known = text();
  }

  // Undo or Redo that comes to a text the box never showed as it stands
  // (what a composition, a drop or a script put in, before the box mended
  // it) goes on, to the text the user saw next.
  function stepPastUnsound(command) {
    applying = true;
    try {
      for (let before = text(); mended().name !== before; before = text())
        if (!document.execCommand(command) || text() === before) break;
    } finally {
      applying = false;
    }
  }

  // A text written behind the box's back (a script or autofill setting the
  // value directly) is taken as text from outside; the history, which could
  // not follow it, starts afresh.
  function catchUp() {
    if (text() === known) return false;
    const result = rules.nameAfterInsert("", 0, 0, text());
    if (result.name !== text()) {
      replace(result);
    } else {
      forgetHistory();
      known = text();
    }
    return true;
  }

  input.addEventListener("beforeinput", (event) => {
    if (applying || event.isComposing || event.inputType === "insertCompositionText") return;
    if (catchUp() && event.inputType.startsWith("history")) {
      event.preventDefault(); // nothing left to go back or forth to
      return;
    }
    if (event.inputType === "deleteWordBackward" && input.selectionStart === input.selectionEnd) {
      // Ctrl+Backspace: back to where the core's word rule says.
      event.preventDefault();
      const caret = input.selectionStart;
      const start = rules.wordStart(text(), caret);
      if (start < caret) edit(rules.nameAfterInsert(text(), start, caret, ""));
      return;
    }
    if (!event.inputType.startsWith("insert")) return; // mended after, if need be
    // A drop's data is the text as it was dragged, line breaks and all (the
    // browser changes them as it inserts it); the selection is already where
    // it lands.
    const inserted = event.data !== null ? event.data
                     : event.dataTransfer ? event.dataTransfer.getData("text/plain") : null;
    if (inserted === null) return; // nothing to judge before: mended after
    const now = text();
    const start = input.selectionStart;
    const end = input.selectionEnd;
    const result = rules.nameAfterInsert(now, start, end, inserted);
    if (result.name === now.slice(0, start) + inserted + now.slice(end)) return; // all of it fits
    event.preventDefault();
    edit(result);
  });

  input.addEventListener("input", (event) => {
    if (applying || event.isComposing) return;
    // An input event that no editing of the browser's made (autofill's, or
    // one a script sends) follows a value written directly.
    if ((!event.isTrusted || !event.inputType) && catchUp()) return;
    if (event.inputType === "historyUndo") stepPastUnsound("undo");
    if (event.inputType === "historyRedo") stepPastUnsound("redo");
    mend();
  });
  // The composed text is taken once it is committed, never halfway (the
  // browser marks each event of a composition as such).
  input.addEventListener("compositionstart", () => catchUp());
  input.addEventListener("compositionend", () => mend());
  // A user who comes to the box finds the text as the rule keeps it.
  for (const type of ["focus", "pointerdown", "keydown", "dragenter"]) input.addEventListener(type, () => catchUp());

  // A script's or an assistive tool's text goes in as text from outside.
  Object.defineProperty(input, "value", {
    configurable: true,
    get: text,
    set(value) {
      replace(rules.nameAfterInsert("", 0, 0, String(value)));
    },
  });
  // So does a script's setRangeText, in place of the selection or the range
  // it names; the caret then stands after what went in.
  input.setRangeText = function (replacement, start, end) {
    const from = start === undefined ? input.selectionStart : start;
    const to = start === undefined ? input.selectionEnd : end;
    replace(rules.nameAfterInsert(text(), from, to, String(replacement)));
  };
  const before = rules.nameAfterInsert("", 0, 0, text()); // what went in before the rules were there
  if (before.name !== text()) replace(before);
  known = text();

  return {
    read: text,
    // The name an operation leaves, already within the limit; the caret
    // stays where it was, as far as the name reaches.
    write(name) {
      const caret = Math.min(input.selectionStart === null ? 0 : input.selectionStart, name.length);
      replace({ name, caret: document.activeElement === input ? caret : undefined });
    },
  };
}
