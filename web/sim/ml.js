// Machine learning on prices: guessing tomorrow's direction from the last few daily returns.

import { compound, correlation, deviation, mean, times } from "./maths.js";
import { returns } from "./ruin.js";

/** @typedef {{i: number, x: number[], y: number, ret: number}} Row `y` is 1 when the next day rose, by `ret`. */
/** @typedef {(x: number[]) => number} Predictor answers the chance of a rise */

/** @param {number[]} c @returns {Row[]} */
export function dataset(c, lags = 5) {
  const daily = returns(c);
  return daily.slice(lags).map((ret, row) => ({
    i: row + lags,
    x: daily.slice(row, row + lags).reverse(),
    y: Number(ret > 0),
    ret,
  }));
}

/** Scales features by the training rows alone. @param {number[][]} X @returns {(x: number[]) => number[]} */
function standardiser(X) {
  const columns = times(X[0].length, (j) => X.map((x) => x[j]));
  const [centres, spreads] = [columns.map(mean), columns.map((column) => deviation(column) || 1)];
  return (x) => x.map((value, j) => (value - centres[j]) / spreads[j]);
}

/** Logistic regression by full-batch gradient descent. @param {number[][]} X @param {number[]} y @returns {Predictor} */
export function fitLogit(X, y, { l2 = 0.01, iters = 120, lr = 1 } = {}) {
  const scale = standardiser(X);
  const rows = X.map(scale);
  const weights = new Float64Array(X[0].length);
  let bias = 0;
  /** @param {ArrayLike<number>} x */
  const chance = (x) => {
    let z = bias;
    for (let j = 0; j < weights.length; j++) z += weights[j] * x[j];
    return 1 / (1 + Math.exp(-z));
  };
  for (let step = 0; step < iters; step++) {
    const gradient = new Float64Array(weights.length);
    let totalError = 0;
    for (let row = 0; row < rows.length; row++) {
      const x = rows[row];
      const error = chance(x) - y[row];
      totalError += error;
      for (let j = 0; j < weights.length; j++) gradient[j] += error * x[j];
    }
    bias -= (lr * totalError) / rows.length;
    for (let j = 0; j < weights.length; j++) weights[j] -= lr * (gradient[j] / rows.length + l2 * weights[j]);
  }
  return (x) => chance(scale(x));
}

/** @param {number[]} a @param {number[]} b */
function squaredDistance(a, b) {
  let total = 0;
  for (let j = 0; j < a.length; j++) total += (a[j] - b[j]) * (a[j] - b[j]);
  return total;
}

/** The vote of the `k` nearest rows; the earlier row wins a tie. @param {number[][]} X @param {number[]} y @returns {Predictor} */
export function fitKnn(X, y, { k = 15 } = {}) {
  const scale = standardiser(X);
  const rows = X.map(scale);
  return (x) => {
    const point = scale(x);
    /** @type {{distance: number, rose: number}[]} */
    const nearest = [];
    for (let row = 0; row < rows.length; row++) {
      const distance = squaredDistance(rows[row], point);
      let place = nearest.length;
      while (place > 0 && nearest[place - 1].distance > distance) place--;
      if (place === k) continue;
      nearest.splice(place, 0, { distance, rose: y[row] });
      if (nearest.length > k) nearest.pop();
    }
    return mean(nearest.map((neighbour) => neighbour.rose));
  };
}

/**
 * Accuracy, and the result of being in the market whenever a rise is the likelier outcome.
 * @param {{p: number, y: number, ret: number}[]} preds
 */
export function score(preds, fee = 0.001) {
  const held = preds.map(({ p }) => Number(p > 0.5));
  const moves = preds.map(({ ret }) => ret);
  const chances = preds.map(({ p }) => p);
  return {
    acc: mean(preds.map(({ y }, i) => Number(held[i] === y))),
    ic: correlation(chances, moves) || 0,
    eq: compound(moves.map((ret, i) => (1 + held[i] * ret) * (held[i] === (held[i - 1] ?? 0) ? 1 : 1 - fee))),
    hold: compound(moves.map((ret) => 1 + ret)),
    upShare: mean(preds.map(({ y }) => y)),
    n: preds.length,
  };
}

/** @param {Row[]} trainRows @param {Row[]} testRows @param {string} model @param {number} k */
function predict(trainRows, testRows, model, k) {
  const [X, y] = [trainRows.map((row) => row.x), trainRows.map((row) => row.y)];
  const predictor = model === "knn" ? fitKnn(X, y, { k }) : fitLogit(X, y);
  return testRows.map(({ x, ...row }) => ({ ...row, p: predictor(x) }));
}

/** The honest way: every prediction comes from a model that has seen only earlier rows. @param {number[]} c */
export function walkForward(c, { model = "logit", lags = 5, train = 730, step = 30, k = 15, fee = 0.001 } = {}) {
  const rows = dataset(c, lags);
  const preds = [];
  for (let t = train + 1; t < rows.length; t += step) {
    preds.push(...predict(rows.slice(t - train, t), rows.slice(t, t + step), model, k));
  }
  return { preds, ...score(preds, fee) };
}

/**
 * The wrong way, for comparison: scored on the very rows it was fitted on.
 * @param {number[]} c
 * @param {{model?: string, lags?: number, k?: number, fee?: number, last?: number | null}} [options]
 */
export function inSample(c, { model = "logit", lags = 5, k = 15, fee = 0.001, last = null } = {}) {
  const rows = dataset(c, lags).slice(last ? -last : 0);
  const preds = predict(rows, rows, model, k);
  return { preds, ...score(preds, fee) };
}
