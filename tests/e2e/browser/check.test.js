import { test } from "node:test";
import { startBrowser } from "../../support/browser.js";
import { assertChecksAreRecorded } from "../../support/checks.js";

/** Runs in the page. */
async function journalInDatabase() {
  const result = (request) => new Promise((resolve) => (request.onsuccess = () => resolve(request.result)));
  const database = await result(indexedDB.open("quarvel"));
  return JSON.parse(await result(database.transaction("small").objectStore("small").get("journal.json")));
}

test("checks in the browser reach its database, each once", async (t) => {
  const browser = await startBrowser();
  t.after(() => browser.close());
  const page = await browser.open();
  await page.locator("body[data-ready]").waitFor();
  await assertChecksAreRecorded(page, () => page.evaluate(journalInDatabase));
});
