// A constant-product pool of two coins, X and Y. The fee stays in the pool.

import { times } from "./maths.js";

/** @typedef {{x: number, y: number}} Pool */

/** @param {number} x @param {number} y @returns {Pool} */
export const makePool = (x, y) => ({ x, y });

/** In Y per X. @param {Pool} pool */
export const price = (pool) => pool.y / pool.x;

/** @param {Pool} pool */
export const k = (pool) => pool.x * pool.y;

/**
 * `impact` is how much worse the average price is than the pool's price before the swap, fee included.
 * @param {Pool} pool
 * @param {"x" | "y"} side the coin paid in
 * @param {number} amount
 */
export function swap(pool, side, amount, fee = 0.003) {
  const before = price(pool);
  if (!(amount > 0)) return { out: 0, pool, avgPrice: before, before, after: before, impact: 0, feePaid: 0 };
  const paysX = side === "x";
  const [reserveIn, reserveOut] = paysX ? [pool.x, pool.y] : [pool.y, pool.x];
  const effective = amount * (1 - fee);
  const out = (reserveOut * effective) / (reserveIn + effective);
  const next = paysX ? makePool(pool.x + amount, pool.y - out) : makePool(pool.x - out, pool.y + amount);
  const avgPrice = paysX ? out / amount : amount / out;
  const impact = paysX ? 1 - avgPrice / before : avgPrice / before - 1;
  return { out, pool: next, avgPrice, before, after: price(next), impact, feePaid: amount * fee };
}

/** The pool once arbitrage has brought it to the market's price. @param {Pool} pool @param {number} marketPrice */
export const arbTo = (pool, marketPrice) =>
  makePool(Math.sqrt(k(pool) / marketPrice), Math.sqrt(k(pool) * marketPrice));

/** @param {number} r the new price of X over the old one */
export const impermanentLoss = (r) => (2 * Math.sqrt(r)) / (1 + r) - 1;

/** A deposit worth `v0` in the pool against the same coins held. @param {number} v0 @param {number} r */
export function lpVsHold(v0, r, { feesApr = 0, days = 0 } = {}) {
  const hold = (v0 / 2) * (r + 1);
  const lpNoFees = v0 * Math.sqrt(r);
  const lp = lpNoFees * (1 + (feesApr * days) / 365);
  return { hold, lpNoFees, lp, il: lpNoFees / hold - 1, vsHold: lp / hold - 1 };
}

/** Points of the curve from `spread` times less X to `spread` times more. @param {Pool} pool */
export function curvePoints(pool, n = 60, spread = 4) {
  return times(n, (i) => {
    const x = (pool.x / spread) * spread ** ((2 * i) / (n - 1));
    return [x, k(pool) / x];
  });
}

/**
 * An attacker buys for `front` just before the victim's purchase and sells just after it.
 * `prices` are the pool's at the start and after each of the three swaps.
 * @param {Pool} pool
 * @param {number} victimY
 * @param {number} front
 */
export function sandwich(pool, victimY, front, fee = 0.003) {
  const clean = swap(pool, "y", victimY, fee).out;
  const frontRun = swap(pool, "y", front, fee);
  const victim = swap(frontRun.pool, "y", victimY, fee);
  const backRun = swap(victim.pool, "x", frontRun.out, fee);
  return {
    clean,
    attacked: victim.out,
    victimLoss: 1 - victim.out / clean,
    attackerProfit: backRun.out - front,
    prices: [price(pool), frontRun.after, victim.after, backRun.after],
  };
}
