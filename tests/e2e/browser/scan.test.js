// The scan in the browser edition: what it planned, what it checked and what it left out add up.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { startBrowser } from "../../support/browser.js";
import { openTools, press, shown } from "../../support/work-page.js";

const browser = await startBrowser();
after(() => browser.close());

test("a scan whose coin the exchange turns away says how many combinations that cost, and why", async () => {
  // Answered as the exchange answers from a region it serves not: a page of its own, no candles.
  browser.standIn.intercept = ({ url }) =>
    url.pathname === "/v5/market/kline" && url.searchParams.get("symbol") === "ADAUSDT" && { status: 403, body: "" };
  const page = await openTools(browser);
  await page.click("[data-tab=test]");
  await page.click("[data-m=scan]");
  const plan = await shown(page, "#scPlan", /Комбинаций: \d+/);
  const planned = Number(plan.match(/Комбинаций: (\d+)/)[1]);
  await press(page, "#scRun");
  const text = await shown(page, "#scSummary", /Проверено комбинаций/);
  const checked = Number(text.match(/Проверено комбинаций: (\d+)/)[1]);
  assert.ok(checked < planned, "ADAUSDT was checked");
  assert.match(text, new RegExp(`Проверено комбинаций: ${checked} из ${planned}\\.`));
  await page.click("#scSummary summary");
  const lines = await page.locator("#scSummary li").allTextContents();
  const lost = lines.map((line) => Number(line.match(/— комбинаций: (\d+) \(/)?.[1]));
  assert.equal(checked + lost.reduce((sum, n) => sum + n, 0), planned, lines.join("\n"));
  assert.match(text, new RegExp(`Пропущено комбинаций: ${planned - checked}`));
  assert.ok(
    lines.every((line) => /ADAUSDT 1 ч|ADAUSDT 4 ч|ADAUSDT 1 д/.test(line)),
    lines.join("\n"),
  );
});
