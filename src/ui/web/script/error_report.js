// Telling the user of a failure: a message in the page, with the focus in
// it until it is closed, and then back where it was.
export function ErrorReport(dialog) {
  const text = dialog.querySelector("#message-text");
  const ok = dialog.querySelector("#message-ok");
  let returnTo = null;
  ok.addEventListener("click", () => dialog.close());
  dialog.addEventListener("close", () => {
    if (returnTo) returnTo.focus();
    returnTo = null;
  });
  const failedStart = (error) =>
    dialog.dataset.failedStartBefore + (error && error.message ? error.message : String(error)) +
    dialog.dataset.failedStartAfter;
  return {
    // A start that failed, `error` what was thrown: told in the words the
    // page's writer put on the message.
    showFailedStart(error) {
      this.show(failedStart(error));
    },
    show(message) {
      text.textContent = message;
      if (dialog.open) return;
      returnTo = document.activeElement;
      dialog.showModal();
      ok.focus();
    },
  };
}
