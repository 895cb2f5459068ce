// An exchange in miniature: an order book, and leverage with one maintenance rate and no liquidation fee.

import { round, sum } from "./maths.js";

/** @typedef {{bids: number[][], asks: number[][]}} Book Levels are [price, quantity], best first. */
/** @typedef {{entry: number, lev: number, side?: string, mmr?: number}} Position */

const BPS = 1e4;
const DUST = 1e-12;

/** @param {number} seed */
function congruential(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

/** A book that deepens away from the middle. @returns {Book} */
export function makeBook({ mid = 100, spread = 0.02, tick = 0.01, levels = 12, size = 1, seed = 5 } = {}) {
  const random = congruential(seed);
  /** @param {number} i @param {number} sign */
  const level = (i, sign) => [
    round(mid + sign * (spread / 2 + i * tick), 6),
    round(size * (0.4 + 0.25 * i + 0.8 * random()), 3),
  ];
  const [bids, asks] = /** @type {number[][][]} */ ([[], []]);
  for (let i = 0; i < levels; i++) {
    bids.push(level(i, -1));
    asks.push(level(i, 1));
  }
  return { bids, asks };
}

/** @param {Book} book @returns {number | null} */
export const bestBid = (book) => book.bids[0]?.[0] ?? null;

/** @param {Book} book @returns {number | null} */
export const bestAsk = (book) => book.asks[0]?.[0] ?? null;

/** @param {Book} book */
const touch = (book) => ({ bid: bestBid(book) ?? NaN, ask: bestAsk(book) ?? NaN });

/** @param {Book} book */
export function midPrice(book) {
  const { bid, ask } = touch(book);
  return (bid + ask) / 2;
}

/** @param {Book} book */
export function spreadBps(book) {
  const { bid, ask } = touch(book);
  return ((ask - bid) / midPrice(book)) * BPS;
}

/**
 * Walks the opposite side of the book. Slippage is positive when the price is worse for the sender.
 * @param {Book} book
 * @param {string} side "buy" or "sell"
 * @param {number} qty
 */
export function marketOrder(book, side, qty) {
  const [levels, sign] = side === "buy" ? [book.asks, 1] : [book.bids, -1];
  const fills = [];
  let unfilled = qty;
  for (const [price, available] of levels) {
    if (!(unfilled >= DUST)) break;
    const taken = Math.min(available, unfilled);
    fills.push({ price, taken });
    unfilled -= taken;
  }
  const filled = sum(fills.map((fill) => fill.taken));
  const notional = sum(fills.map((fill) => fill.taken * fill.price));
  const avgPrice = filled > 0 ? notional / filled : null;
  /** @param {number} price */
  const slippageFrom = (price) => (avgPrice === null ? null : sign * (avgPrice / price - 1) * BPS);
  return {
    filled,
    unfilled: unfilled < DUST ? 0 : unfilled,
    avgPrice,
    worst: fills.at(-1)?.price ?? null,
    levelsUsed: fills.length,
    notional,
    slipBps: slippageFrom(levels[0]?.[0]),
    vsMidBps: slippageFrom(midPrice(book)),
  };
}

/** How many coins a sum of money buys from the asks, and what is left of it. @param {Book} book @param {number} money */
export function quantityFor(book, money) {
  let [qty, unspent] = [0, money];
  for (const [price, available] of book.asks) {
    if (unspent < 1e-9) break;
    const taken = Math.min(available, unspent / price);
    qty += taken;
    unspent -= taken * price;
  }
  return { qty, unspent };
}

/** @param {number} notional @param {number} rate */
export const fee = (notional, rate) => notional * rate;

/** @param {number} rate */
export const roundTripBps = (rate) => 2 * rate * BPS;

/** @param {string} side */
const direction = (side) => (side === "long" ? 1 : -1);

/** @param {Position} position */
export const liqPrice = ({ entry, lev, side = "long", mmr = 0.005 }) => entry * (1 - direction(side) * (1 / lev - mmr));

/** @param {Position} position */
export const distanceToLiq = (position) => Math.abs(liqPrice(position) / position.entry - 1);

/**
 * The result on margin of a position opened at the first price; it ends at -1 on liquidation.
 * @param {number[]} prices
 * @param {Omit<Position, "entry">} position
 */
export function leveredPath(prices, { lev, side = "long", mmr = 0.005 }) {
  const [entry, sign] = [prices[0], direction(side)];
  const level = liqPrice({ entry, lev, side, mmr });
  const hit = prices.findIndex((price) => sign * (price - level) <= 0);
  /** @param {number} price */
  const onMargin = (price) => sign * lev * (price / entry - 1);
  if (hit < 0) return { equity: prices.map(onMargin), liqAt: null, liqPrice: level };
  return { equity: [...prices.slice(0, hit).map(onMargin), -1], liqAt: hit, liqPrice: level };
}

/** What the position receives; at a positive rate longs pay. @param {number} notional @param {number} rate */
export const fundingPayment = (notional, rate, side = "long") => -direction(side) * notional * rate;

/** @param {number} rate */
export const fundingApr = (rate, perDay = 3) => rate * perDay * 365;
