// The check form of the real window, used as the user uses it.

/** Runs in the page: waits, for as long as the check takes, until the form shows its error or its result. */
function outcomeShown() {
  const textOf = (id) => document.getElementById(id)?.textContent;
  const outcome = () => (textOf("error") || textOf("sumLine")) && { error: textOf("error") };
  return new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      if (!outcome()) return;
      observer.disconnect();
      resolve(outcome());
    });
    observer.observe(document.body, { childList: true, characterData: true, subtree: true });
    if (outcome()) resolve(outcome());
  });
}

/** Runs a check of the candles of `symbol` from the form, and answers the error it shows, or "". */
export async function checkFromForm(app, symbol, maxBars) {
  await app.evaluate(
    async (symbol, maxBars) => {
      window.goWork("test", "one", { symbol });
      (await import("/ui/form/form.js")).setField("maxBars", maxBars);
      for (const id of ["error", "sumLine"]) document.getElementById(id).textContent = "";
    },
    symbol,
    maxBars,
  );
  await app.click("#run");
  return (await app.evaluate(outcomeShown)).error;
}
