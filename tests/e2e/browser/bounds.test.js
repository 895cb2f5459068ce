// The form's fields offer what the calculation layer accepts: each bound is allowed, one step past it is not.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { startBrowser } from "../../support/browser.js";
import { openTools } from "../../support/work-page.js";

const browser = await startBrowser();
after(() => browser.close());

/** The fields by the strategy that reads them; the grid's are those of a perpetual grid. */
const FIELDS = [
  ["sma_trend", ["fee", "slip", "lev", "carry", "maint", "cashYield", "positionPct"]],
  ["grid", ["gLowPct", "gUpPct", "gLevels", "gLev", "gMaint", "gPerpFee"]],
  ["carry", ["cN", "cPerpFee", "cHaircut"]],
];

/** Runs in the page: what the layer says of the form's request at each bound of the field and one step past it. */
async function tryBounds(id) {
  const { setField } = await import("/ui/form/form.js");
  const { currentReq } = await import("/ui/form/request.js");
  const input = /** @type {HTMLInputElement} */ (document.getElementById(id));
  const { min, max, value } = input;
  const step = Number(input.step) || 1;
  const refusal = (typed) => {
    setField(id, String(typed));
    try {
      window.quarvelWork.attempt(currentReq());
      return null;
    } catch (failure) {
      return failure.message;
    }
  };
  const past = (bound, by) => Number((Number(bound) + by).toPrecision(12));
  const found = { min, max, atMin: refusal(min), atMax: refusal(max) };
  Object.assign(found, { belowMin: refusal(past(min, -step)), aboveMax: refusal(past(max, step)) });
  setField(id, value);
  return found;
}

test("every bound of the settings, the grid and the carry is one that the check accepts, and no further", async () => {
  const page = await openTools(browser);
  await page.click("[data-tab=test]");
  for (const [strategy, ids] of FIELDS) {
    await page.selectOption("#strategy", strategy);
    if (strategy === "grid") await page.selectOption("#gMarket", "perp");
    for (const id of ids) {
      const { min, max, atMin, atMax, belowMin, aboveMax } = await page.evaluate(tryBounds, id);
      assert.ok(min !== "" && max !== "", `${id} has both bounds`);
      assert.deepEqual([atMin, atMax], [null, null], `${id} at ${min} and ${max}`);
      assert.ok(belowMin && aboveMax, `${id} refused below ${min} and above ${max}: ${belowMin}, ${aboveMax}`);
    }
  }
});
