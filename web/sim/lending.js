// A loan against collateral, with example parameters: `lt` is the liquidation threshold, `ltv` the borrowing limit.

import { clamp } from "./maths.js";

/** Below 1 the loan can be liquidated. @param {number} collateralValue @param {number} debt */
export const healthFactor = (collateralValue, debt, lt = 0.8) => (debt <= 0 ? Infinity : (collateralValue * lt) / debt);

/** @param {number} collateralValue */
export const maxBorrow = (collateralValue, ltv = 0.75) => collateralValue * ltv;

/** @param {number} amount coins of collateral @param {number} debt */
export const liquidationPrice = (amount, debt, lt = 0.8) => (amount <= 0 ? Infinity : debt / (amount * lt));

/**
 * One liquidation: part of the debt is repaid and collateral is seized for it with a bonus.
 * @param {{amount: number, price: number, debt: number, lt?: number, bonus?: number, closeFactor?: number}} loan
 */
export function liquidate({ amount, price, debt, lt = 0.8, bonus = 0.05, closeFactor = 0.5 }) {
  const hf = healthFactor(amount * price, debt, lt);
  if (!(hf < 1)) return { liquidated: false, amount, debt, hf, repaid: 0, seized: 0, penalty: 0 };
  const repaid = debt * closeFactor;
  const seized = Math.min(amount, (repaid * (1 + bonus)) / price);
  return {
    liquidated: true,
    amount: amount - seized,
    debt: debt - repaid,
    hf: healthFactor((amount - seized) * price, debt - repaid, lt),
    repaid,
    seized,
    penalty: seized * price - repaid,
  };
}

/** Yearly rates at a utilisation; past `optimal` the borrowing rate climbs steeply. @param {number} utilisation */
export function rates(utilisation, { base = 0, slope1 = 0.04, slope2 = 0.6, optimal = 0.8, reserve = 0.1 } = {}) {
  const u = clamp(utilisation, 0, 1);
  const borrow =
    u <= optimal ? base + (slope1 * u) / optimal : base + slope1 + (slope2 * (u - optimal)) / (1 - optimal);
  return { borrow, supply: borrow * u * (1 - reserve), u };
}

/** @param {number[]} prices @param {number} amount @param {number} debt */
export function firstLiquidation(prices, amount, debt, lt = 0.8) {
  const liqPrice = liquidationPrice(amount, debt, lt);
  const day = prices.findIndex((price) => price <= liqPrice);
  return { liqPrice, day: day < 0 ? null : day };
}
