// The one place that writes to the system clipboard: the text as plain
// text, code characters and all. Resolves once the browser has taken it;
// rejects with the browser's own words when it refuses (none when it says
// only no).
export function WriteClipboard(text) {
  if (navigator.clipboard && navigator.clipboard.writeText) return navigator.clipboard.writeText(text);
  // A browser without the Clipboard API copies the selection of a field.
  return new Promise((resolve, reject) => {
    const field = document.createElement("textarea");
    const focused = document.activeElement;
    field.value = text;
    field.setAttribute("aria-hidden", "true");
    field.tabIndex = -1;
    field.style.position = "fixed";
    field.style.left = "-1000px";
    document.body.appendChild(field);
    field.select();
    let copied = false;
    try {
      copied = document.execCommand("copy");
    } catch (error) {
      copied = false;
    }
    field.remove();
    if (focused) focused.focus();
    if (copied) resolve();
    else reject(new Error());
  });
}
