import assert from "node:assert/strict";
import { startLayer } from "../../tests/support/layer.js";
import { measure } from "../measure.js";

/** Twenty thousand hours are too few for the default windows. */
const ANALYSIS = {
  strategy: "sma_cross",
  symbol: "SOLUSDT",
  tf: "1h",
  maxBars: 20_000,
  walkForward: { isYears: 1, oosMonths: 3 },
};

export default async function* rows() {
  // The clock stands still, so the candles downloaded by the warm-up stay fresh.
  const layer = await startLayer({ now: Date.now() / 1000 });
  const options = { runs: 3, warmUps: 2 };

  const analyse = async () => {
    const { coins, venue, walkForward, monteCarlo } = await layer.api("api/analysis", ANALYSIS);
    assert.ok(coins.length === 7 && venue && walkForward.windows && monteCarlo.random);
  };
  yield { name: "the full analysis, 20,000 hourly candles", ms: await measure(analyse, options), targetU: 25 };

  // The default scan, on the longest history that a check may ask for.
  const scan = async () => assert.equal((await layer.api("api/scan", { maxBars: 20_000 })).combos, 912);
  yield { name: "the default scan, 912 combinations, 20,000 candles", ms: await measure(scan, options), targetU: 15 };
  await layer.close();
}
