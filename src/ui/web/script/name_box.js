// The name box: whatever brings text in (typing, paste, drop, an input
// method, a script or an assistive tool), what goes in is decided by the
// compiled rule for every name box before it lands: the browser asks first
// (beforeinput), and where it cannot be stopped (an input method's
// commit), the composed text is put back to what the rule gives. The box's
// own edits go through the browser's editing commands, so that its undo
// history holds the states the user saw.
export function NameBox(input, rules) {
  const native = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value");
  const text = () => native.get.call(input);
  let applying = false; // the box's own edit is going in
  let known = text(); // the text as the box last left it
  let composing = null; // the name and selection a composition started from
  // Texts the undo history holds that the box never showed as they stood:
  // a composition's, before the rule put it right. Undo and Redo step over
  // them.
  const unshown = new Set();

  // The browser keeps an element's undo steps across a text written
  // directly, and would replay them on a text they were not made for; it
  // drops them when the field's editing part is made anew, as a change of
  // its type does. So a text written directly starts the history afresh, as
  // a text set by a program does in the desktop programs.
  function forgetHistory() {
    const type = input.type;
    input.type = "search";
    input.type = type;
    unshown.clear();
  }

  // Writes `name` directly where the box does not hold it already, and puts
  // the caret at `caret` (where there is one).
  function replace(name, caret) {
    if (text() !== name) {
      native.set.call(input, name);
      forgetHistory();
    }
    if (caret !== undefined) input.setSelectionRange(caret, caret);
    known = text();
  }

  // Makes the box hold `result.name`, with the caret at `result.caret`, by
  // one edit of the browser's, which its undo history keeps: the units that
  // differ from what the box holds, replaced. The browser takes no edit
  // while a script's own editing command is going on: the edit goes in once
  // that command is over (before the page is drawn again), on the text it
  // was made for. Where the box has no focus, or the browser edits
  // otherwise, the text is written directly.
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
        taken = middle === "" ? document.execCommand("delete")
                : document.execCommand("insertText", false, middle);
      } finally {
        applying = false;
      }
      if (!taken && mayWait) {
        input.setSelectionRange(from, to);
        queueMicrotask(() => {
          if (text() === now) edit(result, false);
        });
        return;
      }
    }
    replace(name, result.caret);
  }

  // Undo or Redo that comes to a text the box never showed goes on, to the
  // text the user saw next.
  function stepPastUnshown(command) {
    applying = true;
    try {
      for (let before = text(); unshown.has(before); before = text())
        if (!document.execCommand(command) || text() === before) break;
    } finally {
      applying = false;
    }
    known = text();
  }

  // A text written behind the box's back (autofill, or a script that
  // reaches past the box's own setters) is taken as text set from outside.
  function catchUp() {
    if (text() === known) return false;
    replace(rules.nameSetFromOutside(text()));
    return true;
  }

  input.addEventListener("beforeinput", (event) => {
    // A composition's text is taken at its commit (compositionend).
    if (applying || event.inputType === "insertCompositionText" || event.isComposing) return;
    if (catchUp() && event.inputType.startsWith("history")) {
      event.preventDefault(); // nothing left to go back or forth to
      return;
    }
    const start = input.selectionStart;
    const end = input.selectionEnd;
    if (event.inputType === "deleteWordBackward" && start === end) {
      // Ctrl+Backspace: back to where the core's word rule says.
      event.preventDefault();
      const from = rules.wordStart(text(), start);
      if (from < start) edit(rules.nameAfterInsert(text(), from, start, ""));
      return;
    }
    if (!event.inputType.startsWith("insert")) return; // deletions and history: the browser's own
    // The text as it comes (a drop's and a paste's as it was copied, line
    // ends and all; the browser would change them as it inserts it); the
    // selection is already where it lands.
    const inserted = event.data !== null ? event.data
                     : event.dataTransfer ? event.dataTransfer.getData("text/plain") : "";
    const now = text();
    const result = rules.nameAfterInsert(now, start, end, inserted);
    const browsers = now.slice(0, start) + inserted + now.slice(end);
    if (result !== null && result.name === browsers && result.caret === start + inserted.length) return;
    event.preventDefault();
    if (result !== null) edit(result);
  });

  input.addEventListener("input", (event) => {
    if (applying || event.isComposing) return;
    // An input event that no editing of the browser's made (autofill's, or
    // one a script sends) follows a value written directly.
    if ((!event.isTrusted || !event.inputType) && catchUp()) return;
    if (event.inputType === "historyUndo") stepPastUnshown("undo");
    else if (event.inputType === "historyRedo") stepPastUnshown("redo");
    else if (composing === null) known = text();
  });
  // The composed text is taken once it is committed, never halfway, by the
  // rule applied to the name and selection the composition started from.
  input.addEventListener("compositionstart", () => {
    catchUp();
    composing = { name: text(), start: input.selectionStart, end: input.selectionEnd };
  });
  input.addEventListener("compositionend", (event) => {
    const from = composing;
    composing = null;
    if (from === null) return;
    const result = rules.nameAfterInsert(from.name, from.start, from.end, event.data || "") ||
                   { name: from.name, caret: from.end };
    if (text() !== result.name) {
      unshown.add(text());
      edit(result);
    } else {
      known = text();
    }
  });
  // A user who comes to the box finds the text as the rule keeps it.
  for (const type of ["focus", "pointerdown", "keydown", "dragenter"]) input.addEventListener(type, () => catchUp());

  // A script's or an assistive tool's text goes in as text set from outside,
  // whichever setter it reaches: the box's own, or the one all text fields
  // share, which this box's writes pass through too.
  Object.defineProperty(input, "value", {
    configurable: true,
    get: text,
    set(value) {
      replace(rules.nameSetFromOutside(String(value)));
    },
  });
  Object.defineProperty(HTMLInputElement.prototype, "value", {
    configurable: true,
    enumerable: native.enumerable,
    get() {
      return native.get.call(this);
    },
    set(value) {
      if (this === input) replace(rules.nameSetFromOutside(String(value)));
      else native.set.call(this, value);
    },
  });
  // A script's editing command inserting text goes in by the rule as well,
  // before the browser takes it: the browser asks nothing first of a
  // script's command, and would turn a line end into a space.
  const execCommand = Document.prototype.execCommand;
  document.execCommand = function (command, showUi, value) {
    if (applying || document.activeElement !== input || String(command).toLowerCase() !== "inserttext")
      return execCommand.apply(document, arguments);
    const result = rules.nameAfterInsert(text(), input.selectionStart, input.selectionEnd, String(value));
    if (result !== null) edit(result);
    return true;
  };
  // A script's setRangeText, in place of the selection or the range it
  // names, goes in by the rule; the caret then stands after what went in.
  input.setRangeText = function (replacement, start, end) {
    const from = start === undefined ? input.selectionStart : start;
    const to = start === undefined ? input.selectionEnd : end;
    const result = rules.nameAfterInsert(text(), from, to, String(replacement));
    if (result !== null) replace(result.name, result.caret);
  };
  replace(rules.nameSetFromOutside(text())); // what went in before the rules were there

  return {
    read: text,
    // The name an operation leaves, already within the limit; the caret
    // stays where it was, as far as the name reaches.
    write(name) {
      const caret = Math.min(input.selectionStart === null ? 0 : input.selectionStart, name.length);
      replace(name, document.activeElement === input ? caret : undefined);
    },
  };
}
