// What the page says a check will add to the journal, and what the journal then holds.
import assert from "node:assert/strict";
import { test } from "node:test";
import { SITE_URL } from "../support/layer.js";
import { layerFor } from "../support/layer-tests.js";

/** The members of a journal entry that the check's candles and outcome decide. */
const OUTCOME = ["time", "key", "bars", "toT", "tExcess", "strategyTotal", "holdTotal", "tMethod", "repeatOf"];

/** The check form's request as the page sends it: every field read, the idea's parameters at their defaults. */
function formRequest(idea, settings) {
  return {
    exchange: "bybit",
    feePct: 0.1,
    slipPct: 0.05,
    reportCcy: "USDT",
    maxBars: 400,
    benchmark: "coin",
    cashYieldPct: 4,
    cashFlat: false,
    symbol: idea.needsBtcPair ? "SOLUSDT/BTCUSDT" : "SOLUSDT",
    tf: idea.tf,
    strategy: idea.key,
    params: Object.fromEntries(idea.params.map(({ key, def }) => [key, def])),
    leverage: 1,
    carryPct: 0,
    maintPct: 0.5,
    positionPct: 100,
    fundingHistory: false,
    ...settings,
  };
}

/** The page's own instance of the layer, as web/calc.js makes it. */
async function pageCalc(layer) {
  const { loadLayer } = await import(new URL("layer.js", SITE_URL).href);
  const own = await loadLayer(await layer.api("device/code"));
  return (req) => {
    const attempt = own.evaluate("attempt", req);
    return { attempt, key: own.evaluate("attemptKey", attempt) };
  };
}

const withoutOutcome = (entry) => Object.fromEntries(Object.entries(entry).filter(([name]) => !OUTCOME.includes(name)));

test("the attempt that the page foresees is the one that the journal records, for every idea and the costs it adjusts", async (t) => {
  const layer = await layerFor(t);
  const preview = await pageCalc(layer);
  const { strategies } = await layer.api("api/meta");
  const trend = strategies.find(({ key }) => key === "sma_trend");
  const share = strategies.find(({ weights }) => weights);
  const cases = [
    ...strategies.map((idea) => [idea.key, formRequest(idea)]),
    [
      "synthetic pair, cash yield",
      formRequest(trend, { symbol: "SOLUSDT/BTCUSDT", cashFlat: true, benchmark: "cash" }),
    ],
    ["pair to BTC, funding history", formRequest(trend, { symbol: "SOLBTC", leverage: 2, fundingHistory: true })],
    ["pair to USDT, funding history", formRequest(trend, { leverage: 3, carryPct: 12, fundingHistory: true })],
    ["a share of the capital", formRequest(trend, { positionPct: 40, cashFlat: true })],
    ["constant share, a share of the capital", formRequest(share, { positionPct: 40 })],
  ];
  for (const [name, req] of cases) {
    const foreseen = preview(req);
    await layer.api("api/test", req);
    const recorded = (await layer.api("api/journal")).at(-1);
    assert.equal(foreseen.key, recorded.key, name);
    assert.deepEqual(foreseen.attempt, withoutOutcome(recorded), name);
  }
});

test("a custom rule set and the bots are foreseen as they are recorded", async (t) => {
  const layer = await layerFor(t);
  const preview = await pageCalc(layer);
  const { strategies } = await layer.api("api/meta");
  const spec = { ...strategies.find(({ spec }) => spec?.side === "short").spec, maxBars: 30 };
  const base = { exchange: "bybit", feePct: 0.1, slipPct: 0.05, cashYieldPct: 4, leverage: 1, positionPct: 100 };
  const grid = { mode: "pct", lowerPct: 10, upperPct: 10, levels: 8, market: "perp", direction: "short", leverage: 3 };
  const cases = [
    ["api/test", { ...base, strategy: "custom", spec, symbol: "SOLUSDT/BTCUSDT", tf: "1D", maxBars: 400 }],
    ["api/grid", { ...base, strategy: "grid", grid, symbol: "SOLUSDT", tf: "1h", maxBars: 400 }],
    ["api/dca", { ...base, strategy: "dca", dca: { amount: 50, every: 7 }, capital: 500, symbol: "ETHUSDT", tf: "1D" }],
    ["api/carry", { ...base, strategy: "carry", carry: { payments: 9 }, symbol: "BTCUSDT", tf: "1h", maxBars: 2000 }],
  ];
  for (const [url, req] of cases) {
    const foreseen = preview(req);
    await layer.api(url, req);
    const recorded = (await layer.api("api/journal")).at(-1);
    assert.equal(foreseen.key, recorded.key, req.strategy);
    assert.deepEqual(foreseen.attempt, withoutOutcome(recorded), req.strategy);
  }
});

test("a request that the check refuses is refused with the check's message before anything runs", async (t) => {
  const preview = await pageCalc(await layerFor(t));
  for (const [req, message] of [
    [{ strategy: "sma_trend", symbol: "SOLUSDT", leverage: 80 }, /^Плечо: от 1 до 50/],
    [{ strategy: "nosuch", symbol: "SOLUSDT" }, /^Неизвестная стратегия/],
    [{ strategy: "custom", symbol: "SOLUSDT" }, /^Не задана стратегия/],
    [{ strategy: "grid", symbol: "SOLUSDT", leverage: 2 }, /^Плечо сетки задаётся/],
    [{ strategy: "carry", symbol: "SOLBTC" }, /^Carry считается только для пар к USDT/],
  ]) {
    assert.throws(() => preview(req), { message: message }, JSON.stringify(req));
  }
});
