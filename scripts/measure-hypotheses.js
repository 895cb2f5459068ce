#!/usr/bin/env node
// Runs the hypotheses that the engine can express on the real candles in ../shared/market, through the built layer, and
// writes the figures to lib/reference/measured.json. Rebuild afterwards: the file is compiled in.
import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { startLayer } from "../tests/support/layer.js";
import { hasRealMarket, MARKET_DIR } from "../tests/support/market.js";

export const MEASURED_FILE = new URL("../lib/reference/measured.json", import.meta.url);

/** The last day that every file of candles reaches. */
const UNTIL = Date.UTC(2026, 3, 30) / 1000;
const COMMON = { exchange: "binance", tf: "1D", maxBars: 20_000, feePct: 0.1, slipPct: 0.05 };

const on = (symbols, strategy, settings) => symbols.map((symbol) => ({ ...COMMON, symbol, strategy, ...settings }));
const MAJORS = ["BTCUSDT", "ETHUSDT"];
const AGAINST_BTC = ["ETHUSDT/BTCUSDT", "SOLUSDT/BTCUSDT"];
const IN_BTC = { benchmark: "btc", reportCcy: "BTC" };
const all = (...rows) => ({ match: "all", conditions: rows.map(([left, op, right]) => ({ left, op, right })) });

const AFTER_A_FALL = {
  indicators: [{ name: "r", id: "roc", params: { period: 30 } }],
  entry: all(["r", "<", -25]),
  maxBars: 90,
};
const OUT_OF_A_LULL = {
  indicators: [
    { name: "bb", id: "bollinger", params: { period: 20, k: 2 } },
    { name: "v", id: "atr_pct" },
  ],
  entry: all(["close", "crossesAbove", "bb.upper"], ["v", "<", 3]),
  exit: all(["close", "<", "bb.mid"]),
};

/** The runs of each card. Ideas keep their default parameters, which are the rules that the card states. */
const RUNS = {
  "S1-5": on(["BTCUSDT"], "carry", { tf: "4h", benchmark: "cash", cashYieldPct: 4, cashFlat: true }),
  A: on(MAJORS, "sma_trend"),
  B: on(MAJORS, "donchian"),
  C: on(MAJORS, "trend_votes"),
  "№19": on(MAJORS, "er_regime"),
  "№42": on(MAJORS, "candle_patterns"),
  "S1-1": on(MAJORS, "mrbb", { tf: "1h" }),
  "S1-2": on(MAJORS, "donchian_adx", { tf: "1h" }),
  "S1-9": on(MAJORS, "rsi_revert"),
  H051: on(MAJORS, "down_streak"),
  H7b: on(AGAINST_BTC, "alt_btc_sma", IN_BTC),
  H7c: on(AGAINST_BTC, "alt_btc_votes", IN_BTC),
  H7d: on(MAJORS, "const_share"),
  "bull-rider": on(["BTCUSDT"], "bull_rider"),
  "range-fader": on(MAJORS, "range_fader", { tf: "1h" }),
  "tv-ema": on(MAJORS, "ema_pullback"),
  "btc-pain": on(["BTCUSDT"], "custom", { spec: AFTER_A_FALL }),
  T1: on(MAJORS, "sma_cross"),
  "bb-squeeze": on(MAJORS, "custom", { spec: OUT_OF_A_LULL }),
  A2: on(["SOLUSDT", "XRPUSDT", "ADAUSDT", "LINKUSDT"], "sma_trend"),
};

const rounded = (x, decimals) => Number(x.toFixed(decimals));

function figuresOf(answer) {
  const reference = answer.benchmarks.find((row) => row.chosen);
  return {
    symbol: answer.symbol,
    tf: answer.tf,
    from: answer.from,
    to: answer.to,
    reference: reference.label,
    total: rounded(answer.strategy.total, 4),
    referenceTotal: rounded(reference.total, 4),
    drawdown: rounded(answer.strategy.maxDrawdown, 4),
    referenceDrawdown: rounded(reference.maxDrawdown, 4),
    trades: answer.strategy.trades,
    t: rounded(answer.tExcess, 2),
  };
}

/** Every run goes into one journal, so all of them are judged against the bar that the last one leaves. */
export async function measureHypotheses() {
  const layer = await startLayer({ real: true, now: UNTIL });
  const measured = { plank: 0, runs: {} };
  try {
    for (const [code, requests] of Object.entries(RUNS)) {
      measured.runs[code] = [];
      for (const request of requests) {
        const answer = await layer.api(request.strategy === "carry" ? "api/carry" : "api/test", request);
        measured.runs[code].push(figuresOf(answer));
        measured.plank = rounded(answer.plank, 2);
      }
    }
  } finally {
    await layer.close();
  }
  return measured;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  if (!hasRealMarket) throw new Error(`There are no candles in ${MARKET_DIR}`);
  writeFileSync(MEASURED_FILE, `${JSON.stringify(await measureHypotheses(), null, 2)}\n`);
}
