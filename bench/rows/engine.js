import { readFileSync } from "node:fs";
import { SITE_URL } from "../../tests/support/layer.js";
import { kernel } from "../measure.js";

/** These sum each window afresh, because a running sum would drift. */
const TWO_PASS = ["bollinger", "vwap", "rvol", "var_ratio"];

async function slowest(ids) {
  const times = [];
  for (const id of ids) times.push({ id, ms: await kernel(`indicator ${id}`, { runs: 15, warmUps: 5 }) });
  return times.sort((a, b) => b.ms - a.ms)[0];
}

export default async function* rows() {
  for (const idea of ["sma_cross", "donchian_adx"]) {
    const ms = await kernel(`backtests of ${idea}`);
    yield { name: `1,000 backtests of ${idea}, 20,000 candles`, ms, targetU: 5 };
  }
  // The rows above walk one ready plan 1,000 times; a search of settings makes a plan for each, from averages that it
  // computes once for each period. That took 5.8 U against 4.1 U for one plan, measured side by side on a busy
  // machine; the target leaves a fifth for the noise of such a machine.
  const settings = await kernel("backtests of sma_cross in 1,000 settings");
  yield { name: "1,000 backtests of sma_cross in 1,000 different settings", ms: settings, targetU: 7 };

  const ids = JSON.parse(readFileSync(new URL("meta.json", SITE_URL), "utf8")).indicators.map(({ id }) => id);
  const single = await slowest(ids.filter((id) => id !== "vprofile" && !TWO_PASS.includes(id)));
  yield { name: `the slowest single-pass indicator (${single.id})`, ms: single.ms, targetU: 0.05 };
  const double = await slowest(TWO_PASS);
  yield { name: `the slowest two-pass indicator (${double.id})`, ms: double.ms, targetU: null };
  yield { name: "vprofile at its defaults", ms: await kernel("indicator vprofile"), targetU: 1.5 };

  const once = await kernel("every idea");
  const twice = await kernel("every idea on twice the candles");
  yield { name: "all 40 ideas from candles to result, 20,000 candles", ms: once, targetU: null };
  yield { name: `the same on 40,000 candles (${(twice / once).toFixed(2)} times as long)`, ms: twice, targetU: null };
}
