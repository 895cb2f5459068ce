// What the build step that writes `data.js` and the figures that read it agree on.

/**
 * @typedef {{t0: number, c: number[]}} DailyCloses One close per UTC day, without gaps, from `t0` (seconds).
 * @typedef {object} PriceData
 * @property {string} source One of `SOURCES`.
 * @property {DailyCloses} btc
 * @property {DailyCloses} eth
 * @property {DailyCloses} sol
 * @property {DailyCloses} doge
 * @property {{t0: number, bars: number[][]}} btcOhlc The last days of BTC as [open, high, low, close].
 * @property {string} asOf The last day of BTC.
 * @property {number[][]} mlAccuracy In sample and walk-forward on BTC, for each of `ML_MODELS`: too slow for the page.
 */

export const SOURCES = {
  binance: "Binance, дневные свечи по UTC (публичные данные)",
  synthetic: "синтетические ряды из генератора случайных чисел, а не настоящие цены",
};

/** @type {[label: string, options: {model: string, k?: number}][]} */
export const ML_MODELS = [
  ["k ближ. соседей, k=1", { model: "knn", k: 1 }],
  ["k=5", { model: "knn", k: 5 }],
  ["k=25", { model: "knn", k: 25 }],
  ["логистическая", { model: "logit" }],
];
