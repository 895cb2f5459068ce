// Which purchase price a sale is set against.

import { sum } from "./maths.js";

/** @typedef {{side: string, qty: number, price: number, year?: number}} TaxTrade */

const DUST = 1e-12;

/** @type {TaxTrade[]} */
export const DEMO_TRADES = [
  { side: "buy", qty: 1, price: 20000, year: 2021 },
  { side: "buy", qty: 1, price: 60000, year: 2021 },
  { side: "buy", qty: 1, price: 30000, year: 2023 },
  { side: "sell", qty: 1.5, price: 70000, year: 2025 },
];

/** @typedef {{qty: number, price: number, year?: number}} Lot */

/** @param {Lot[]} lots */
const quantityOf = (lots) => sum(lots.map((lot) => lot.qty));
/** @param {Lot[]} lots @returns {Lot} */
const merged = (lots) => ({
  qty: quantityOf(lots),
  price: sum(lots.map((lot) => lot.qty * lot.price)) / quantityOf(lots),
});

/** Takes the quantity out of the lots, in their order, and answers what it cost. @param {Lot[]} lots @param {number} qty */
function consume(lots, qty) {
  let [cost, wanted] = [0, qty];
  for (const lot of lots) {
    const taken = Math.min(lot.qty, wanted);
    cost += taken * lot.price;
    lot.qty -= taken;
    wanted -= taken;
  }
  return cost;
}

/**
 * `left` holds the unsold purchases, each with the other members of its trade.
 * @param {TaxTrade[]} trades
 * @param {string} method "fifo", "lifo" or "avg"
 */
export function realize(trades, method = "fifo") {
  /** @type {Lot[]} */
  let lots = [];
  const sales = [];
  for (const { side, ...trade } of trades) {
    if (side === "buy") {
      lots.push(trade);
      continue;
    }
    const { qty, price } = trade;
    if (qty - quantityOf(lots) > DUST) throw new Error("продаётся больше, чем куплено");
    if (method === "avg") lots = [merged(lots)];
    const cost = consume(method === "lifo" ? [...lots].reverse() : lots, qty);
    lots = lots.filter((lot) => lot.qty >= DUST);
    sales.push({ qty, price, proceeds: qty * price, cost, gain: qty * price - cost });
  }
  return { sales, gain: sum(sales.map((sale) => sale.gain)), left: lots };
}
