// The prices behind the stand-in exchanges: seeded synthetic series, or real history from ../shared/market.
import { existsSync, readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

export const MARKET_DIR = fileURLToPath(new URL("../../../shared/market/", import.meta.url));
export const hasRealMarket = existsSync(MARKET_DIR);
export const STEP_SEC = { "1m": 60, "1h": 3600, "4h": 14_400, "1D": 86_400 };

const HOUR = 3600;
const LISTED_AT = Date.UTC(2019, 0, 1) / 1000;
const MINUTE_HISTORY_HOURS = 65 * 24;
/** The level that each synthetic coin wanders around, in USDT. */
const COINS = { BTC: 40_000, ETH: 2000, SOL: 80, XRP: 0.8, DOGE: 0.1, ADA: 0.5, LINK: 12, AVAX: 25, TON: 3 };
/** A coin that has no perpetual. */
export const SPOT_ONLY = "TONUSDT";
const FUNDING_SEC = 8 * HOUR;

/** @typedef {{t: number, o: number, h: number, l: number, c: number, v: number}} Candle */

/** A repeatable stream of numbers from 0 up to 1. */
export function seededRandom(name) {
  let state = [...name].reduce((hash, letter) => Math.imul(hash, 31) + letter.charCodeAt(0), 7);
  return () => {
    state = (state + 0x9e3779b9) | 0;
    const mixed = Math.imul(state ^ (state >>> 16), 0x21f0aaad);
    const scrambled = Math.imul(mixed ^ (mixed >>> 15), 0x735a2d97);
    return ((scrambled ^ (scrambled >>> 15)) >>> 0) / 2 ** 32;
  };
}

const bell = (random) => (random() + random() + random() - 1.5) * 2;

/** Hourly candles: a shared market move and the coin's own, with slow trends and a weak pull to the coin's level. */
function syntheticHours(coin, count) {
  const [market, own] = [seededRandom("market"), seededRandom(coin)];
  const ownShare = coin === "BTC" ? 0 : 0.8;
  const bars = [];
  let [deviation, trend, close] = [-1, 0, COINS[coin] / Math.E];
  for (let i = 0; i < count; i++) {
    trend = 0.999 * trend + 4e-6 * bell(market);
    deviation += trend + 0.006 * (bell(market) + ownShare * bell(own)) - 5e-5 * deviation;
    const [o, c] = [close, COINS[coin] * Math.exp(deviation)];
    const [h, l] = [Math.max(o, c) * (1 + 0.004 * own()), Math.min(o, c) * (1 - 0.004 * own())];
    bars.push({ t: LISTED_AT + i * HOUR, o, h, l, c, v: ((0.5 + own()) * 2e7) / c });
    close = c;
  }
  return bars;
}

/** Sixty minutes that add up to the hour: from its open through both extremes to its close. */
function minutesOf(hour) {
  const path = hour.c > hour.o ? [hour.o, hour.l, hour.h, hour.c] : [hour.o, hour.h, hour.l, hour.c];
  const priceAt = (minute) => {
    const leg = Math.min(2, Math.floor(minute / 20));
    return path[leg] + ((path[leg + 1] - path[leg]) * (minute - leg * 20)) / 20;
  };
  return Array.from({ length: 60 }, (_, minute) => {
    const [o, c] = [priceAt(minute), priceAt(minute + 1)];
    return { t: hour.t + minute * 60, o, h: Math.max(o, c), l: Math.min(o, c), c, v: hour.v / 60 };
  });
}

function aggregate(bars, step) {
  const merged = [];
  for (const bar of bars) {
    const t = bar.t - (bar.t % step);
    const last = merged.at(-1);
    if (last?.t !== t) merged.push({ ...bar, t });
    else Object.assign(last, { h: Math.max(last.h, bar.h), l: Math.min(last.l, bar.l), c: bar.c, v: last.v + bar.v });
  }
  return merged;
}

function againstBtc(bars, btc) {
  return bars.map((bar, i) => {
    const [o, c] = [bar.o / btc[i].o, bar.c / btc[i].c];
    return { t: bar.t, o, h: Math.max(o, c) * 1.001, l: Math.min(o, c) * 0.999, c, v: bar.v / 20 };
  });
}

function syntheticCandles(symbol, tf, until) {
  const [, coin, quote] = symbol.match(/^(.+?)(USDT|BTC)$/) ?? [];
  if (!Object.hasOwn(COINS, coin) || coin === quote) return null;
  const count = Math.floor((until - LISTED_AT) / HOUR) + 1;
  const inUsdt = syntheticHours(coin, count);
  const hours = quote === "BTC" ? againstBtc(inUsdt, syntheticHours("BTC", count)) : inUsdt;
  return tf === "1m" ? hours.slice(-MINUTE_HISTORY_HOURS).flatMap(minutesOf) : aggregate(hours, STEP_SEC[tf]);
}

/** A payment every eight hours from 2020 on, in slow waves: hot enough for carry to enter, cold enough to leave. */
function syntheticFunding(symbol, until) {
  const random = seededRandom(`funding ${symbol}`);
  const first = Date.UTC(2020, 0, 1) / 1000;
  return Array.from({ length: Math.floor((until - first) / FUNDING_SEC) + 1 }, (_, k) => ({
    T: first + k * FUNDING_SEC,
    rate: 8e-5 + 1.5e-4 * Math.sin(k / 60) + 3e-5 * bell(random),
  }));
}

/** The rows of a file in ../shared/market as records keyed by its header; null when there is no such file. */
export function readMarketFile(name) {
  if (!existsSync(MARKET_DIR + name)) return null;
  const [head, ...rows] = readFileSync(MARKET_DIR + name, "utf8")
    .trim()
    .split("\n")
    .map((line) => line.split(","));
  return rows.map((row) => Object.fromEntries(head.map((key, i) => [key, Number(row[i])])));
}

function realCandles(symbol, tf, linear) {
  const perpetual = linear ? readMarketFile(`binance-linear_${symbol}_${tf}.csv`) : null;
  const own = perpetual ?? readMarketFile(`binance_${symbol}_${tf}.csv`);
  const hours = !own && tf === "4h" ? readMarketFile(`binance_${symbol}_1h.csv`) : null;
  return hours ? aggregate(hours, STEP_SEC[tf]) : own;
}

/**
 * @param {object} [options]
 * @param {() => number} [options.now] the exchanges' clock, unix seconds
 * @param {boolean} [options.real] serve real history, under its own dates, for every series that has a file
 */
export function createMarket({ now = () => Date.now() / 1000, real = false } = {}) {
  const series = new Map();
  // Beside real history, which ends some day, the synthetic series end with the real hourly BTC candles.
  const syntheticEnd = real ? (realCandles("BTCUSDT", "1h")?.at(-1).t ?? Infinity) : Infinity;
  return {
    now,
    real: real && hasRealMarket,
    coins: Object.keys(COINS),

    /** @returns {{T: number, rate: number}[] | null} the payments made by now, oldest first; null without a perpetual */
    funding(symbol) {
      const coin = symbol.match(/^([A-Z0-9]+)USDT$/)?.[1];
      if (!Object.hasOwn(COINS, coin) || symbol === SPOT_ONLY) return null;
      const history = real ? readMarketFile(`funding_binance_${symbol}.csv`) : null;
      return history?.filter(({ T }) => T <= now()) ?? syntheticFunding(symbol, Math.min(now(), syntheticEnd));
    },

    /** @returns {Candle[] | null} oldest first, possibly reaching a little beyond now; null for an unlisted symbol */
    candles(symbol, tf, { linear = false } = {}) {
      if (!/^[A-Z0-9]+$/.test(symbol) || !Object.hasOwn(STEP_SEC, tf)) return null;
      if (linear && symbol === SPOT_ONLY) return null;
      const key = `${symbol} ${tf} ${linear}`;
      const hour = Math.floor(now() / HOUR);
      if (series.get(key)?.hour !== hour) {
        const bars = real ? realCandles(symbol, tf, linear) : null;
        series.set(key, { hour, bars: bars ?? syntheticCandles(symbol, tf, Math.min(now(), syntheticEnd)) });
      }
      return series.get(key).bars;
    },
  };
}

/** @typedef {ReturnType<typeof createMarket>} Market */
