// The course's own simple indicators and rules over daily closes. A value that is not known yet is NaN.

import { deviation, mean } from "./maths.js";

/** @param {number[]} x @param {number} n */
export function sma(x, n) {
  let total = 0;
  return x.map((value, i) => {
    total += value - (i >= n ? x[i - n] : 0);
    return i >= n - 1 ? total / n : NaN;
  });
}

/** Starts from the mean of the first `n` values, then gives each new one that weight. @param {number[]} x @param {number} n @param {number} weight */
function smoothed(x, n, weight) {
  let average = NaN;
  return x.map((value, i) => {
    average = i === n - 1 ? mean(x.slice(0, n)) : value * weight + average * (1 - weight);
    return average;
  });
}

/** @param {number[]} x @param {number} n */
export const ema = (x, n) => smoothed(x, n, 2 / (n + 1));

/** Wilder's relative strength index. @param {number[]} c */
export function rsi(c, n = 14) {
  const averageMove = (/** @type {number} */ sign) => {
    const moves = c.slice(1).map((close, i) => Math.max(0, sign * (close - c[i])));
    return [NaN, ...smoothed(moves, n, 1 / n)];
  };
  const [gains, losses] = [averageMove(1), averageMove(-1)];
  return c.map((_, i) => (losses[i] === 0 ? 100 : 100 - 100 / (1 + gains[i] / losses[i])));
}

/** @param {number[]} c */
export function bollinger(c, n = 20, k = 2) {
  const mid = sma(c, n);
  const widths = c.map((_, i) => (i >= n - 1 ? k * deviation(c.slice(i - n + 1, i + 1)) : NaN));
  return { mid, upper: mid.map((m, i) => m + widths[i]), lower: mid.map((m, i) => m - widths[i]) };
}

/** The highest and lowest close of the `n` days before each day. @param {number[]} c */
export function donchian(c, n = 20) {
  const extreme = (/** @type {(...values: number[]) => number} */ pick) =>
    c.map((_, i) => (i >= n ? pick(...c.slice(i - n, i)) : NaN));
  return { hi: extreme(Math.max), lo: extreme(Math.min) };
}

/**
 * A position is decided at a close and earns the next day's return.
 * @param {number[]} c
 * @param {number[]} pos 1 in the market, 0 out of it
 */
export function equityFromPositions(c, pos, fee = 0.001) {
  const eq = [1];
  let trades = 0;
  for (let i = 1; i < c.length; i++) {
    const change = Math.abs(pos[i] - pos[i - 1]);
    if (change) trades++;
    eq.push(eq[i - 1] * (1 + pos[i - 1] * (c[i] / c[i - 1] - 1)) * (1 - fee * change));
  }
  return { eq, trades };
}

/** @param {number[]} c @param {(i: number) => boolean} enters @param {(i: number) => boolean} leaves */
function holdBetween(c, enters, leaves) {
  let held = false;
  return c.map((_, i) => {
    held = held ? !leaves(i) : enters(i);
    return Number(held);
  });
}

/** Each rule turns closes into positions. */
export const rules = {
  /** @param {number[]} c */
  smaTrend: (c, n = 200) => sma(c, n).map((average, i) => Number(c[i] > average)),

  /** @param {number[]} c */
  donchian(c, n = 20, m = 10) {
    const [{ hi }, { lo }] = [donchian(c, n), donchian(c, m)];
    return holdBetween(
      c,
      (i) => c[i] > hi[i],
      (i) => c[i] < lo[i],
    );
  },

  /** @param {number[]} c */
  rsiRevert(c, n = 14, low = 30, high = 55) {
    const index = rsi(c, n);
    return holdBetween(
      c,
      (i) => index[i] < low,
      (i) => index[i] > high,
    );
  },
};

/** Buys for `amount` on day `start` and every `every` days after it, through `end`. @param {number[]} c */
export function dca(c, { start = 0, every = 30, amount = 100, end = c.length - 1 } = {}) {
  let [coins, invested] = [0, 0];
  const value = c.slice(start, end + 1).map((close, day) => {
    if (day % every === 0) {
      coins += amount / close;
      invested += amount;
    }
    return { invested, value: coins * close };
  });
  return { coins, invested, final: coins * c[end], value };
}
