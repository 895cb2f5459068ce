// Random traders and overfitting: how good the best of many worthless ideas looks.

import { correlation, last, maxBy, mean, quantile, rebase, rng, times } from "./maths.js";
import { equityFromPositions, rules } from "./ta.js";

/** The t that the best of that many attempts reaches by luck. @param {number} attempts */
export const plank = (attempts) => Math.max(1.96, Math.sqrt(2 * Math.log(Math.max(attempts, 1))));

/** @param {number[]} eqA @param {number[]} eqB */
function excessReturns(eqA, eqB) {
  const excess = new Float64Array(eqA.length - 1);
  for (let i = 0; i < excess.length; i++) excess[i] = Math.log(eqA[i + 1] / eqA[i] / (eqB[i + 1] / eqB[i]));
  return excess;
}

/** @param {Float64Array} values */
function tStatistic(values) {
  let [total, squares] = [0, 0];
  for (let i = 0; i < values.length; i++) total += values[i];
  const centre = total / values.length;
  for (let i = 0; i < values.length; i++) squares += (values[i] - centre) ** 2;
  return squares > 0 ? (centre / Math.sqrt(squares / (values.length - 1))) * Math.sqrt(values.length) : 0;
}

/** The t of A's daily log returns over B's. @param {number[]} eqA @param {number[]} eqB */
export const tExcess = (eqA, eqB) => tStatistic(excessReturns(eqA, eqB));

/** @param {number} n @param {() => number} random */
export function monkeyPositions(n, random, flip = 0.05) {
  const positions = [];
  let held = Number(random() < 0.5);
  for (let day = 0; day < n; day++) {
    if (random() < flip) held = 1 - held;
    positions.push(held);
  }
  return positions;
}

/** @param {number[]} eq @param {number} cut */
const finalsOf = (eq, cut) => ({ final: last(eq), inFinal: eq[cut] / eq[0], outFinal: last(eq) / eq[cut] });

/** @param {number[]} eq @param {number[]} holdEq @param {number} cut */
function judge(eq, holdEq, cut) {
  const excess = excessReturns(eq, holdEq);
  return {
    eq,
    ...finalsOf(eq, cut),
    t: tStatistic(excess),
    inT: tStatistic(excess.subarray(0, cut)),
    outT: tStatistic(excess.subarray(cut)),
  };
}

/**
 * `count` random traders on one history, cut into a sample and what follows it. `best` wins the sample and
 * `bestAll` the whole history; they and the first `keep` traders carry their curve as `eq`.
 * @param {number[]} c
 */
export function monkeys(c, { count = 500, seed = 1, flip = 0.05, fee = 0.001, split = 0.7, keep = 100 } = {}) {
  const random = rng(seed);
  const cut = Math.floor(c.length * split);
  const holdEq = rebase(c);
  const hold = { eq: holdEq, ...finalsOf(holdEq, cut) };
  const nextTrader = () => judge(equityFromPositions(c, monkeyPositions(c.length, random, flip), fee).eq, holdEq, cut);
  const first = nextTrader();
  let [best, bestAll] = [first, first];
  const all = times(count, (i) => {
    const trader = i === 0 ? first : nextTrader();
    if (trader.inT > best.inT) best = trader;
    if (trader.t > bestAll.t) bestAll = trader;
    return i < keep ? trader : { ...trader, eq: null };
  });
  return {
    all,
    best,
    bestAll,
    hold,
    cut,
    beatHold: mean(all.map((trader) => Number(trader.final > hold.final))),
    plank: plank(count),
    maxT: bestAll.t,
    rankCorr: rankCorrelation(
      all.map((trader) => trader.inT),
      all.map((trader) => trader.outT),
    ),
  };
}

/** @param {number[]} values @returns {number[]} */
function ranks(values) {
  const order = [...values.keys()].sort((a, b) => values[a] - values[b]);
  const result = new Array(values.length);
  for (const [rank, index] of order.entries()) result[index] = rank;
  return result;
}

/** Spearman's correlation. @param {number[]} a @param {number[]} b */
export const rankCorrelation = (a, b) => correlation(ranks(a), ranks(b));

/** The SMA rule at every length: which wins the sample, and how it does afterwards. @param {number[]} c */
export function paramSweep(c, { ns = times(30, (i) => 10 * (i + 1)), split = 0.7, fee = 0.001 } = {}) {
  const cut = Math.floor(c.length * split);
  const rows = ns.map((n) => ({ n, ...finalsOf(equityFromPositions(c, rules.smaTrend(c, n), fee).eq, cut) }));
  const best = maxBy(rows, (row) => row.inFinal);
  const outs = rows.map((row) => row.outFinal);
  return {
    rows,
    best,
    cut,
    outMedian: quantile(outs, 0.5),
    outRank: 1 + outs.filter((out) => out > best.outFinal).length,
  };
}

/**
 * The look-ahead error: each day earns the position that was only decided at its own close.
 * @param {number[]} c
 * @param {number[]} pos
 */
export function peekEquity(c, pos, fee = 0.001) {
  const eq = [1];
  for (let i = 1; i < c.length; i++) {
    eq.push(eq[i - 1] * (1 + pos[i] * (c[i] / c[i - 1] - 1)) * (1 - fee * Math.abs(pos[i] - pos[i - 1])));
  }
  return eq;
}
