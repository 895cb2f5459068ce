// A check's result names what it answers, and a form that asks something else marks it as the previous one.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { startBrowser } from "../../support/browser.js";
import { check, openTools, setFields, shown } from "../../support/work-page.js";

const browser = await startBrowser();
after(() => browser.close());

const stale = (page) => page.isVisible("#resStale");

test("each result names its idea, settings, coin, candle and exchange, and goes stale when the form moves on", async () => {
  const page = await openTools(browser);
  await check(page, { symbol: "ETHUSDT", tf: "4h", strategy: "sma_trend" });
  const named = await shown(page, "#resFor", /Результат для/);
  assert.match(
    named,
    /«Тренд по скользящей средней \(SMA\)» \(Период средней, свечей: \d+\) · ETHUSDT, свеча 4 часа, биржа Bybit/,
  );
  assert.equal(await stale(page), false);

  // Another idea chosen in the selector, as the idea stage and the catalogue choose one.
  await setFields(page, { strategy: "donchian" });
  assert.equal(await stale(page), true);
  await setFields(page, { strategy: "sma_trend" });
  assert.equal(await stale(page), false, "the form asks the shown result again");
  await page.locator("#params input").first().fill("55");
  assert.equal(await stale(page), true, "another parameter");

  await check(page, { strategy: "grid" });
  assert.match(await shown(page, "#resFor", /Сетка/), /уровней \d+, границы .* · ETHUSDT, свеча 4 часа, биржа Bybit/);
  await setFields(page, { strategy: "carry" });
  assert.equal(await stale(page), true);
});

test("a custom rule set's result gives its rules in words", async () => {
  const page = await openTools(browser);
  await page.click("[data-tab=test]");
  await page.evaluate(async () => {
    const { setField } = await import("/ui/form/form.js");
    setField("strategy", "sma_trend");
    document.getElementById("toBuilder").click();
  });
  await check(page);
  const named = await shown(page, "#resFor", /Своя стратегия/);
  assert.match(named, /Купить, когда: .+\. .* · BTCUSDT, свеча 1 день, биржа Bybit/);
});
