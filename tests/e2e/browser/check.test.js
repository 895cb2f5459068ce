import { test } from "node:test";
import { startBrowser } from "../../support/browser.js";
import { assertChecksAreRecorded } from "../../support/checks.js";

/** Runs in the page: the journal's record, then the lines of its log. */
async function journalInDatabase() {
  const result = (request) => new Promise((resolve) => (request.onsuccess = () => resolve(request.result)));
  const database = await result(indexedDB.open("quarvel"));
  const read = (key) => result(database.transaction("small").objectStore("small").get(key));
  const [whole, log] = await Promise.all([read("journal.json"), read("journal-log.jsonl")]);
  return [
    ...JSON.parse(whole ?? "[]"),
    ...(log ?? "")
      .split("\n")
      .filter(Boolean)
      .map((line) => JSON.parse(line)),
  ];
}

test("checks in the browser reach its database, each once", async (t) => {
  const browser = await startBrowser();
  t.after(() => browser.close());
  const page = await browser.open();
  await page.locator("body[data-ready]").waitFor();
  await assertChecksAreRecorded(page, () => page.evaluate(journalInDatabase));
});
