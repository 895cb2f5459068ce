// Risk and ruin. A bet is won with chance `p`, pays `b` times its stake, and stakes the fraction `f` of capital.

import { compound, correlation, mean, quantile, quantiles, rng, times } from "./maths.js";

export { correlation, rng };

/** A standard normal draw (Box-Muller). @param {() => number} random */
export function gauss(random) {
  let u = 0;
  while (u === 0) u = random();
  return Math.sqrt(-2 * Math.log(u)) * Math.cos(2 * Math.PI * random());
}

/** The fraction that grows capital fastest. @param {number} p @param {number} b */
export const kelly = (p, b) => p - (1 - p) / b;

/** Expected log growth per bet. @param {number} p @param {number} b @param {number} f */
export const growthRate = (p, b, f) => p * Math.log(1 + f * b) + (1 - p) * Math.log(Math.max(1e-12, 1 - f));

/** Many players of one game; `paths` in the answer holds the first `keep` of them. */
export function simulateBets({
  p = 0.5,
  b = 1.2,
  f = 0.05,
  trades = 200,
  paths = 1000,
  ruinAt = 0.1,
  seed = 1,
  keep = 60,
} = {}) {
  // Indexed by whether the bet is won: a coin toss is a branch that the processor cannot guess.
  const factors = [1 - f, 1 + f * b];
  /** Plays the game from its seed; only the players that `kept` names leave their curves. */
  const play = (/** @type {(player: number) => boolean} */ kept) => {
    const random = rng(seed);
    const curves = /** @type {number[][]} */ ([]);
    const finals = times(paths, (player) => {
      const curve = kept(player) ? [1] : null;
      let capital = 1;
      for (let trade = 0; trade < trades; trade++) {
        // A ruined player still draws, so that every fraction meets the same wins and losses.
        const factor = factors[Number(random() < p)];
        if (capital >= ruinAt) capital *= factor;
        curve?.push(capital);
      }
      if (curve) curves.push(curve);
      return capital;
    });
    return { curves, finals };
  };
  const { curves, finals } = play((player) => player < keep);
  const [p10, median, p90] = quantiles(finals, [0.1, 0.5, 0.9]);
  return {
    paths: curves,
    finals,
    ruinProb: mean(finals.map((final) => Number(final < ruinAt))),
    doubleProb: mean(finals.map((final) => Number(final >= 2))),
    median,
    p10,
    p90,
    // Worked out on request, by playing the game again: it costs more than all the rest, and a slider asks for the
    // rest on every move.
    get medianDD() {
      return quantile(
        play(() => true).curves.map((curve) => drawdowns(curve).worst),
        0.5,
      );
    },
  };
}

/** @param {number} mu @param {number} sigma @param {number} leverage */
export const leveredGrowth = (mu, sigma, leverage) => leverage * mu - (leverage * sigma) ** 2 / 2;

/** @param {number} mu @param {number} sigma */
export const bestLeverage = (mu, sigma) => mu / sigma ** 2;

/** @param {number[]} closes */
export const returns = (closes) => closes.slice(1).map((close, i) => close / closes[i] - 1);

/** Constant leverage, rebalanced daily, without fees or funding. @param {number[]} closes @param {number} leverage */
export const leveredHistory = (closes, leverage) => compound(returns(closes).map((r) => Math.max(0, 1 + leverage * r)));

/** `longest` is the most days from a peak to the next one, or to the end. @param {number[]} eq */
export function drawdowns(eq) {
  let [peakDay, worst, longest] = [0, 0, 0];
  const dd = eq.map((value, day) => {
    longest = Math.max(longest, day - peakDay);
    if (value >= eq[peakDay]) peakDay = day;
    const fall = value / eq[peakDay] - 1;
    worst = Math.min(worst, fall);
    return fall;
  });
  return { dd, worst, longest };
}

/** @param {number} drawdown a negative fraction */
export const recoveryNeeded = (drawdown) => 1 / (1 + drawdown) - 1;

/**
 * The position that loses the given share of equity at its stop.
 * @param {{equity: number, riskPct: number, entry: number, stop: number}} trade `riskPct` is a fraction here
 */
export function positionSize({ equity, riskPct, entry, stop }) {
  const risk = equity * riskPct;
  const units = entry === stop ? 0 : risk / Math.abs(entry - stop);
  return { units, notional: units * entry, risk, share: (units * entry) / equity };
}
