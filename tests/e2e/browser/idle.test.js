// A check whose idea never traded says so first, and offers nothing that only trading would make worth doing.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { startBrowser } from "../../support/browser.js";
import { openTools, press, setFields, shown } from "../../support/work-page.js";

const RSI_BELOW_ZERO = {
  indicators: [{ name: "rsi", id: "rsi", params: { period: 14 } }],
  entry: { match: "all", conditions: [{ left: "rsi", op: "<", right: 0 }] },
};

const CASES = [
  {
    name: "a trend average longer than the history",
    strategy: "sma_trend",
    params: { period: 200 },
    summary: "Ни одной сделки за этот период: история слишком коротка для этих параметров",
    second: /^История слишком коротка для этих параметров: за 151 свечей/,
  },
  {
    name: "a rule that can never hold",
    strategy: "custom",
    spec: RSI_BELOW_ZERO,
    summary: "Ни одной сделки за этот период: условия входа ни разу не выполнились",
    second: /^(?!История слишком коротка)/,
  },
];

let browser;
before(async () => (browser = await startBrowser()));
after(() => browser.close());

for (const { name, strategy, params = {}, spec, summary, second } of CASES) {
  test(`the result of ${name} says it made no trade and claims nothing`, async () => {
    const page = await openTools(browser);
    await page.click("[data-tab=test]");
    await setFields(page, { tf: "1D", maxBars: 151, strategy });
    for (const [key, value] of Object.entries(params)) await page.fill(`#params input[data-key=${key}]`, String(value));
    if (spec) {
      await page.evaluate(async (rules) => (await import("/ui/builder/builder.js")).replaceCustom(rules), spec);
    }
    await press(page, "#run");
    assert.equal(await page.textContent("#error"), "");
    await shown(page, "#result");

    assert.equal((await page.textContent("#sumLine")).trim(), summary);
    assert.equal(await page.locator("#sumLine .good").count(), 0, "nothing in the summary reads as a success");
    const notes = await page.locator("#notes > *").allTextContents();
    assert.match(notes[0], /^Ни одной сделки за этот период: условия входа ни разу не выполнились\./);
    assert.match(notes[1], second);
    assert.match(await page.textContent("#verdict"), /^За этот период идея не совершила ни одной сделки/);

    const years = page.locator("#tbl tr", { hasText: "лет, нужных" });
    assert.match(await years.textContent(), /не определить: сделок не было/);
    assert.equal(await page.locator("#tbl .good").count(), 0);

    assert.deepEqual(
      await Promise.all(["#deep", "#toPaper", "#deepHelp", "#idleHelp"].map((id) => page.isVisible(id))),
      [false, false, false, true],
    );
    await page.context().close();
  });
}
