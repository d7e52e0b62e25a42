// Telling the user of a failure: a message in the page, with the focus in
// it until it is closed, and then back where it was.
function ErrorReport(dialog) {
  const text = dialog.querySelector("#message-text");
  const ok = dialog.querySelector("#message-ok");
  let returnTo = null;
  ok.addEventListener("click", () => dialog.close());
  dialog.addEventListener("close", () => {
    if (returnTo) returnTo.focus();
    returnTo = null;
  });
  return {
    show(message) {
      text.textContent = message;
      if (dialog.open) return;
      returnTo = document.activeElement;
      dialog.showModal();
      ok.focus();
    },
  };
}
