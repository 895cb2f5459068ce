// The arithmetic that the teaching models share.

/**
 * Mulberry32: the same seed always gives the same numbers in [0, 1), so a lesson always shows the same picture.
 * @param {number} seed
 * @returns {() => number}
 */
export function rng(seed) {
  // Held in a typed array, the state is written in place; in a variable it could be boxed anew on every draw.
  const state = Uint32Array.of(seed >>> 0);
  return () => {
    state[0] += 0x6d2b79f5;
    const s = state[0];
    let t = Math.imul(s ^ (s >>> 15), s | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}

/**
 * @template T
 * @param {number} count
 * @param {(index: number) => T} make
 */
export const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

/**
 * @template T
 * @param {readonly T[]} items
 */
export const last = (items) => items[items.length - 1];

/**
 * The first item with the highest score.
 * @template T
 * @param {readonly T[]} items
 * @param {(item: T) => number} score
 */
export const maxBy = (items, score) => items.reduce((best, item) => (score(item) > score(best) ? item : best));

/** @param {readonly number[]} values */
export const sum = (values) => values.reduce((total, value) => total + value, 0);

/** @param {readonly number[]} values */
export const mean = (values) => sum(values) / values.length;

/** The population standard deviation. @param {readonly number[]} values */
export function deviation(values) {
  const centre = mean(values);
  return Math.sqrt(mean(values.map((value) => (value - centre) ** 2)));
}

/**
 * For each share, the value with that share of the others below it.
 * @param {readonly number[]} values
 * @param {number[]} shares
 */
export function quantiles(values, shares) {
  // A typed array sorts its numbers as numbers, several times faster. It would also set a NaN apart, which a
  // comparison cannot order, so values with one keep the order that they always had.
  const sorted = values.some(Number.isNaN) ? [...values].sort((a, b) => a - b) : Float64Array.from(values).sort();
  return shares.map((share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))]);
}

/** @param {readonly number[]} values @param {number} share */
export const quantile = (values, share) => quantiles(values, [share])[0];

/** Pearson's correlation over the common tail of two series. @param {number[]} a @param {number[]} b */
export function correlation(a, b) {
  const length = Math.min(a.length, b.length);
  const [xs, ys] = [a.slice(-length), b.slice(-length)];
  const [meanX, meanY] = [mean(xs), mean(ys)];
  return mean(xs.map((x, i) => (x - meanX) * (ys[i] - meanY))) / (deviation(xs) * deviation(ys));
}

/** @param {number} value @param {number} low @param {number} high */
export const clamp = (value, low, high) => Math.min(high, Math.max(low, value));

/** @param {number} value @param {number} decimals */
export const round = (value, decimals) => Number(value.toFixed(decimals));

/** The series rescaled to start at 1. @param {readonly number[]} series */
export const rebase = (series) => series.map((value) => value / series[0]);

/** The running product of growth factors, starting at 1. @param {readonly number[]} factors */
export function compound(factors) {
  const curve = [1];
  for (const factor of factors) curve.push(last(curve) * factor);
  return curve;
}
