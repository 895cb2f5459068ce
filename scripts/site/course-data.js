#!/usr/bin/env node
// Writes web/course/data.js, the daily prices that the course's figures are drawn from: out of the candle files
// beside the project when they are there, else from Binance, else as synthetic series that say what they are.
// The file is kept until its makers change; delete it to take fresh prices.

import { existsSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { EXCHANGE_HOSTS } from "../../config/app.js";
import { dateAt, dayIndex } from "../../web/course/draw/numbers.js";
import { ML_MODELS, SOURCES } from "../../web/course/price-data.js";
import { last, rng, round, times } from "../../web/sim/maths.js";
import { inSample, walkForward } from "../../web/sim/ml.js";
import { gauss } from "../../web/sim/ruin.js";

const DAY = 86400;
const PAGE = 1000;
const OHLC_DAYS = 120;
const SYNTHETIC_END = "2026-06-30";

/** `firstDay`, `start` and `beta` shape only the synthetic series. */
const COINS = {
  btc: { symbol: "BTCUSDT", decimals: 0, firstDay: "2017-08-17", start: 4000, beta: 0 },
  eth: { symbol: "ETHUSDT", decimals: 2, firstDay: "2017-08-17", start: 300, beta: 0.6 },
  sol: { symbol: "SOLUSDT", decimals: 3, firstDay: "2020-08-11", start: 3, beta: 1 },
  doge: { symbol: "DOGEUSDT", decimals: 5, firstDay: "2019-07-05", start: 0.05, beta: 1 },
};

const inProject = (path) => fileURLToPath(new URL(`../../${path}`, import.meta.url));

// Each source answers a coin's closed daily candles as [open time in seconds, open, high, low, close], oldest first.

const fromFiles =
  (folder) =>
  async ({ symbol }) => {
    const rows = readFileSync(join(folder, `binance_${symbol}_1D.csv`), "utf8")
      .trim()
      .split("\n");
    return rows.slice(1).map((row) => row.split(",").slice(0, 5).map(Number));
  };

const fromBinance =
  (origin, now) =>
  async ({ symbol }) => {
    const candles = [];
    for (let page = null; !page || page.length === PAGE; ) {
      const startTime = candles.length ? (last(candles)[0] + DAY) * 1000 : 0;
      const query = new URLSearchParams({ symbol, interval: "1d", limit: PAGE, startTime });
      const reply = await fetch(`${origin}/api/v3/klines?${query}`, { signal: AbortSignal.timeout(10000) });
      if (!reply.ok) throw new Error(`Binance answered ${reply.status}`);
      page = await reply.json();
      candles.push(...page.map(([time, ...prices]) => [time / 1000, ...prices.slice(0, 4).map(Number)]));
    }
    return candles.filter(([time]) => (time + DAY) * 1000 <= now);
  };

/** A random walk that all coins share, plus `beta` of one of the coin's own. */
async function synthetic({ firstDay, start, beta }, seed) {
  const [t0, own] = [Date.parse(firstDay) / 1000, rng(seed + 1)];
  let close = start;
  return times(dayIndex(t0, SYNTHETIC_END) + 1, (day) => {
    const [time, open] = [t0 + day * DAY, close];
    close *= Math.exp(0.0007 + 0.03 * (gauss(rng(time)) + beta * gauss(own)));
    return [time, open, Math.max(open, close) * (1 + 0.02 * own()), Math.min(open, close) * (1 - 0.02 * own()), close];
  });
}

function dailyCloses(candles, { symbol, decimals }) {
  const t0 = candles[0]?.[0];
  const sound = candles.every(([time, , , , close], day) => time === t0 + day * DAY && close > 0);
  if (!sound || candles.length < 3 * 365) throw new Error(`${symbol}: the daily candles are too few or have gaps`);
  return { t0, c: candles.map((candle) => round(candle[4], decimals)) };
}

async function pricesFrom(candlesOf, source) {
  const coins = Object.entries(COINS);
  const candles = await Promise.all(coins.map(([, coin], i) => candlesOf(coin, i)));
  const series = Object.fromEntries(coins.map(([key, coin], i) => [key, dailyCloses(candles[i], coin)]));
  const recent = candles[0].slice(-OHLC_DAYS);
  return {
    source,
    ...series,
    btcOhlc: { t0: recent[0][0], bars: recent.map(([, ...prices]) => prices.map(Math.round)) },
    asOf: dateAt(last(recent)[0], 0),
  };
}

/** The prices from the first source that has them. */
export async function coursePrices({ folder, origin, now = Date.now() }) {
  if (existsSync(folder)) return pricesFrom(fromFiles(folder), SOURCES.binance);
  try {
    return await pricesFrom(fromBinance(origin, now), SOURCES.binance);
  } catch (failure) {
    console.warn(`No real prices for the course (${failure.message}): its figures will show synthetic ones.`);
    return pricesFrom(synthetic, SOURCES.synthetic);
  }
}

export async function writeCourseData() {
  const file = inProject("web/course/data.js");
  const makers = ["scripts/site/course-data.js", "web/course/price-data.js", "web/sim/ml.js"].map(inProject);
  if (existsSync(file) && makers.every((maker) => statSync(maker).mtimeMs < statSync(file).mtimeMs)) return;
  const prices = await coursePrices({
    folder: inProject("../shared/market"),
    origin: `https://${EXCHANGE_HOSTS.binanceSpot}`,
  });
  const mlAccuracy = ML_MODELS.map(([, options]) =>
    [inSample, walkForward].map((run) => round(run(prices.btc.c, options).acc, 4)),
  );
  const data = JSON.stringify({ ...prices, mlAccuracy });
  writeFileSync(file, `// Generated by scripts/site/course-data.js.\nexport const DATA = ${data};\n`);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await writeCourseData();
