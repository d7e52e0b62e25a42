import { CompiledFailure } from "./compiled_rules.js";

// Telling the user of a failure: a message in the page, with the focus in
// it until it is closed, and then back where it was. Screen readers hear it
// when it opens, as a dialog that alerts (role, title, message): it is
// opened with show(), not showModal(), which takes the rest of the page out
// of the accessibility tree before the focus moves, so that Orca in Firefox
// loses its place and says only "OK push button". The window is made inert
// instead, once the message stands, which keeps the message modal: nothing
// behind it takes a click, a key or the focus until it is closed (OK or
// Escape, as a modal one).
export function ErrorReport(dialog) {
  const text = dialog.querySelector("#message-text");
  const ok = dialog.querySelector("#message-ok");
  const behind = document.getElementById("window");
  let returnTo = null;
  const giveBack = () => {
    if (behind) behind.inert = false;
    if (returnTo) returnTo.focus();
    returnTo = null;
  };
  // The focus goes back as the message closes, not a task later when its
  // close event comes: a key pressed at once goes where the user was.
  const close = () => {
    dialog.close();
    giveBack();
  };
  ok.addEventListener("click", close);
  dialog.addEventListener("keydown", (event) => {
    if (event.key !== "Escape") return;
    event.preventDefault();
    close();
  });
  dialog.addEventListener("close", giveBack);
  const failedStart = (error) =>
    dialog.dataset.failedStartBefore + (error && error.message ? error.message : String(error)) +
    dialog.dataset.failedStartAfter;
  return {
    // A start that failed, `error` what was thrown: a CompiledFailure told in
    // its own words, anything else in the words the page's writer put on the
    // message.
    showFailedStart(error) {
      this.show(error instanceof CompiledFailure ? error.message : failedStart(error));
    },
    // Runs `action`; a CompiledFailure it throws is told in its words and
    // the page goes on, the name kept. Any other error is not the user's.
    reporting(action) {
      try {
        action();
      } catch (error) {
        if (!(error instanceof CompiledFailure)) throw error;
        this.show(error.message);
      }
    },
    show(message) {
      text.textContent = message;
      if (dialog.open) return;
      returnTo = document.activeElement;
      dialog.show();
      ok.focus();
      if (behind) behind.inert = true;
    },
  };
}
