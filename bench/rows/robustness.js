import assert from "node:assert/strict";
import { availableParallelism } from "node:os";
import { SITE_URL, startLayer } from "../../tests/support/layer.js";
import { kernel, measure } from "../measure.js";

const { helpersFor } = await import(new URL("scan-helpers.js", SITE_URL).href);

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

  // The default scan, on the longest history that a check may ask for, with the helpers that this machine's cores
  // give it, and then on the worker's own instance alone.
  const scanOn = (scanning) => async () =>
    assert.equal((await scanning.api("api/scan", { maxBars: 20_000 })).combos, 912);
  const helpers = helpersFor(availableParallelism());
  yield {
    name: `the default scan, 912 combinations, 20,000 candles (${helpers} helpers)`,
    ms: await measure(scanOn(layer), options),
    targetU: 15,
  };
  // It starts with the other's folder: the same candles, and a journal of the same size.
  const files = new Map(layer.files);
  const alone = await startLayer({ now: Date.now() / 1000, cores: 1, standIn: layer.standIn, files });
  yield { name: "the same scan on one core", ms: await measure(scanOn(alone), options), targetU: null };
  await alone.close();
  // The scan's own work on one series: the 38 ideas that need no pair to BTC, with the figures of each row. The scan
  // above is its groups, 24 of them, of between 2,919 and 20,000 candles, with their candles, records and answer.
  const group = await kernel("a group of the scan", { runs: 9, warmUps: 3 });
  yield { name: "a group of the scan: 38 ideas on 20,000 candles", ms: group, targetU: null };
  const stats = await kernel("the statistics of a group of the scan", { runs: 9, warmUps: 3 });
  yield { name: "the statistics of those 38 rows", ms: stats, targetU: null };
  await layer.close();
}
