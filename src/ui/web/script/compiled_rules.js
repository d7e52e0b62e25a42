// A failure the compiled rules told: `message` is the user's, in their words.
export class CompiledFailure extends Error {}

// The compiled rules, called with the page's texts: each text goes into the
// module's memory as UTF-16 units and each result comes back out of it. A
// call that can fail throws a CompiledFailure, its one way to say so.
export function CompiledRules(module) {
  function put(text) {
    const at = module._malloc(Math.max(2, text.length * 2));
    const units = new Uint16Array(module.HEAPU16.buffer, at, text.length);
    for (let i = 0; i < text.length; ++i) units[i] = text.charCodeAt(i);
    return at;
  }
  function read(at, length) {
    const units = new Uint16Array(module.HEAPU16.buffer, at, length);
    let text = "";
    for (let i = 0; i < length; i += 4096) text += String.fromCharCode.apply(null, units.subarray(i, i + 4096));
    return text;
  }
  // Runs `call` with the texts in memory and a buffer of `capacity` units
  // for its result; frees them all, whatever happens.
  function withTexts(texts, capacity, call) {
    const places = texts.map(put);
    const out = module._malloc(Math.max(8, capacity * 2));
    try {
      return call(places, out);
    } finally {
      places.forEach(module._free);
      module._free(out);
    }
  }
  // The UTF-8 text `call` writes into a buffer of `capacity` bytes.
  function utf8Out(call, capacity = 4096) {
    const out = module._malloc(capacity);
    try {
      const length = Math.min(call(out, capacity), capacity);
      return new TextDecoder().decode(module.HEAPU8.slice(out, out + length));
    } finally {
      module._free(out);
    }
  }
  // A number the compiled call wrote at `at`.
  const numberAt = (at) => new Uint32Array(module.HEAPU32.buffer, at, 1)[0];
  // Runs `call`, a compiled call that can fail, with a buffer of `capacity`
  // bytes for its message: nothing when its status says done, else that
  // message thrown as a CompiledFailure.
  function checked(call, capacity = 4096) {
    const length = module._malloc(4);
    let status = 0;
    let message;
    try {
      message = utf8Out((out) => {
        status = call(out, capacity, length);
        return status === 0 ? 0 : numberAt(length);
      }, capacity);
    } finally {
      module._free(length);
    }
    if (status !== 0) throw new CompiledFailure(message);
  }
  // The text a rule writes into a UTF-16 buffer, given the texts it reads:
  // asked again with a buffer as large as it said, when that was too small.
  function textOut(texts, call) {
    let capacity = 256;
    for (;;) {
      const result = withTexts(texts, capacity, (places, out) => {
        const length = call(places, out, capacity);
        return length <= capacity ? read(out, length) : length;
      });
      if (typeof result === "string") return result;
      capacity = result;
    }
  }
  const nameUnits = module._NameMaxUnits();
  // The place ClickControl says a result goes to, by the name the compiled
  // rules give it ("nameBox", "clipboard"), or null.
  const placeName = (place) => utf8Out((out, capacity) => module._ResultPlaceName(place, out, capacity), 64) || null;
  return {
    chooserRow: (text) => withTexts([text], 0, ([t]) => module._ChooserRow(t, text.length)),
    // What the click on `control` leaves, and where it goes, as the
    // compiled click says: { goesTo: "nameBox", text: the name to show }
    // after Add, { goesTo: "clipboard", text } after Copy Name, else
    // { goesTo: null }. A click that failed throws its CompiledFailure.
    click(control, chooser, name) {
      let capacity = Math.max(nameUnits, name.length) + 1;
      for (;;) {
        const result = withTexts([chooser, name], capacity, ([c, n], out) => {
          const numbers = module._malloc(8);
          try {
            checked((message, size, messageLength) => module._ClickControl(
              control, c, chooser.length, n, name.length, out, capacity, numbers, numbers + 4, message, size,
              messageLength));
            const units = numberAt(numbers);
            return units <= capacity ? { goesTo: placeName(numberAt(numbers + 4)), text: read(out, units) } : units;
          } finally {
            module._free(numbers);
          }
        });
        if (typeof result === "object") return result;
        capacity = result;
      }
    },
    // What `inserted` does to the name box's `text` with the selection from
    // `start` to `end`: { name, caret } after it, or null when nothing changes.
    nameAfterInsert(text, start, end, inserted) {
      return withTexts([text, inserted], nameUnits, ([t, i], out) => {
        const caret = module._malloc(4);
        try {
          const length = module._NameAfterInsert(t, text.length, start, end, i, inserted.length, out, caret);
          if (length > nameUnits) return null;
          return { name: read(out, length), caret: numberAt(caret) };
        } finally {
          module._free(caret);
        }
      });
    },
    // The name as a screen reader is to say it, each code as its colour's
    // label; "" when it holds no code.
    spokenName: (name) => textOut([name], ([n], out, capacity) => module._SpokenNameText(n, name.length, out, capacity)),
    // What the click on `control` did, as a status message.
    clickStatus: (control, chooser, before, after) =>
      textOut([chooser, before, after], ([c, b, a], out, capacity) =>
        module._ClickStatusText(control, c, chooser.length, b, before.length, a, after.length, out, capacity)),
    // Told when typing or a paste stops at the limit (`offered` units
    // offered, `wentIn` of them in, `name` left); "" when it did not.
    nameFullStatus: (offered, wentIn, name) =>
      textOut([name], ([n], out, capacity) =>
        module._NameFullStatusText(offered, wentIn, n, name.length, out, capacity)),
    // The name a text set whole from outside leaves.
    nameSetFromOutside: (text) =>
      withTexts([text], nameUnits, ([t], out) => read(out, module._NameSetFromOutside(t, text.length, out))),
    wordStart: (text, caret) => withTexts([text], 0, ([t]) => module._WordStart(t, text.length, caret)),
    nextTabStop: (control, backwards) => module._NextTabStopFrom(control, backwards ? 1 : 0),
    // The legend's size in device pixels as a screen of `ratio` device
    // pixels to a CSS pixel shows it; at 1, its place in CSS pixels.
    legendSize: (ratio) => ({ width: module._LegendWidthAt(ratio), height: module._LegendHeightAt(ratio) }),
    // The legend at `ratio` as ImageData.
    legend(ratio) {
      const { width, height } = this.legendSize(ratio);
      const pixels = module._malloc(4);
      try {
        checked((message, size, length) => module._DrawLegendRgba(ratio, pixels, message, size, length));
        const at = numberAt(pixels);
        try {
          return new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, at, width * height * 4).slice(), width,
                               height);
        } finally {
          module._free(at);
        }
      } finally {
        module._free(pixels);
      }
    },
    // Throws the CompiledFailure of a clipboard the browser refused, `reason`
    // its words ("" when it gave none).
    clipboardRefused(reason) {
      const bytes = new TextEncoder().encode(reason);
      const at = module._malloc(bytes.length + 1);
      try {
        module.HEAPU8.set(bytes, at);
        checked((message, size, length) => module._ClipboardRefused(at, bytes.length, message, size, length),
                4096 + bytes.length);
      } finally {
        module._free(at);
      }
    },
  };
}
