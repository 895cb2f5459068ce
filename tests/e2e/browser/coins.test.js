// The working list of coins in the browser edition, against the stand-in exchanges.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { startBrowser } from "../../support/browser.js";
import { openTools, shown } from "../../support/work-page.js";

const browser = await startBrowser();
after(() => browser.close());

const listed = (page) => page.evaluate(async () => (await import("/ui/meta.js")).meta.symbols);

test("a coin that the exchange refuses is not kept, and the add says why; one that it knows is", async () => {
  const page = await openTools(browser);
  await page.click("[data-tab=coins]");
  await shown(page, "#coinTable", /BTCUSDT/);
  const before = await listed(page);

  await page.fill("#coinAdd", "sui");
  await page.click("#coinAddBtn");
  const why = await shown(page, "#coinError", /SUIUSDT/);
  assert.match(why, /не добавлена/);
  assert.match(why, /Bybit/i);
  assert.deepEqual(await listed(page), before);
  assert.equal(await page.locator("#coinTable tr", { hasText: "SUIUSDT" }).count(), 0);
  await shown(page, "#coinPicked", new RegExp(`Отмечено: ${before.length} из ${before.length}`));

  await page.fill("#coinAdd", "TON");
  await page.click("#coinAddBtn");
  await shown(page, "#coinTable tr", /TONUSDT/);
  await page.reload();
  await page.locator("body[data-ready]").waitFor();
  assert.deepEqual(await listed(page), [...before, "TONUSDT"]);
});
