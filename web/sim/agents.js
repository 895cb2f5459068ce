// Paying AI agents: a wallet with limits, and solvers competing for an order. Auction prices are shares of the market's.

import { mean, rng, round, times } from "./maths.js";

/**
 * @typedef {{amount: number, fake: boolean}} Invoice
 * @typedef {{perTx: number, daily: number, allowlist: boolean}} Limits
 */

const NO_LIMITS = { perTx: Infinity, daily: Infinity, allowlist: false };

/**
 * @param {{days: number, tasks: number, price: number, attackRate: number, attack: number, seed: number}} month
 * @returns {Invoice[][]} the invoices of each day
 */
function drawInvoices({ days, tasks, price, attackRate, attack, seed }) {
  const random = rng(seed);
  return times(days, () => {
    const day = times(tasks, () => ({ amount: round(price * (0.5 + random()), 4), fake: false }));
    if (random() < attackRate) day.splice(Math.floor(random() * (tasks + 1)), 0, { amount: attack, fake: true });
    return day;
  });
}

/**
 * A thief settles for whatever the limits let through; an honest invoice is paid whole or refused.
 * @param {Invoice} invoice @param {Limits} limits @param {number} spentToday
 */
function allowedAmount({ amount, fake }, { perTx, daily, allowlist }, spentToday) {
  const room = Math.max(0, Math.min(perTx, daily - spentToday));
  if (fake) return allowlist ? 0 : Math.min(amount, room);
  return amount <= room ? amount : 0;
}

/** @param {Invoice[][]} plan @param {number} balance @param {Limits} limits */
function runWallet(plan, balance, limits) {
  const run = { path: [balance], stolen: 0, paid: 0, refused: 0, attacks: 0, blocked: 0, final: balance };
  for (const day of plan) {
    let spentToday = 0;
    for (const invoice of day) {
      const allowed = allowedAmount(invoice, limits, spentToday);
      const sent = Math.min(allowed, run.final);
      run.final -= sent;
      spentToday += sent;
      if (invoice.fake) {
        run.attacks++;
        run.stolen += sent;
        if (allowed === 0) run.blocked++;
      } else if (sent > 0) run.paid++;
      else run.refused++;
    }
    run.path.push(run.final);
  }
  return run;
}

/** The same month of honest and fake invoices, paid without limits and with them. */
export function agentBudget({
  days = 30,
  balance = 500,
  tasks = 20,
  price = 0.2,
  attackRate = 0.1,
  attack = 200,
  perTx = 2,
  daily = 10,
  allowlist = true,
  seed = 1,
} = {}) {
  const plan = drawInvoices({ days, tasks, price, attackRate, attack, seed });
  return {
    free: runWallet(plan, balance, NO_LIMITS),
    limited: runWallet(plan, balance, { perTx, daily, allowlist }),
    total: days * tasks,
  };
}

/**
 * The offer falls step by step; the cheapest solver waits until a rival could take it, or to the end when alone.
 * @param {{start?: number, floor?: number, steps?: number, costs: number[]}} auction
 */
export function dutchAuction({ start = 1.01, floor = 0.97, steps = 100, costs }) {
  const [cheapest, rival] = [...costs].sort((a, b) => a - b);
  if (!(1 - cheapest >= floor)) return { step: null, price: null, winner: null, filled: false };
  const waitsFor = rival === undefined ? floor : 1 - rival;
  const offer = (/** @type {number} */ step) => start - ((start - floor) * step) / steps;
  let step = 0;
  while (step < steps && offer(step) > waitsFor) step++;
  return { step, price: offer(step), winner: costs.indexOf(cheapest), filled: true };
}

/** From 0.05 % to 0.6 % each. @param {number} n */
export function solverCosts(n, seed = 1) {
  const random = rng(seed);
  return times(n, () => 0.0005 + random() * 0.0055);
}

/** The mean price that `n` solvers give, beside that of a direct swap in a pool. @param {number} n */
export function auctionStats(n, { trials = 200, pool = 0.003, impact = 0.002, seed = 1 } = {}) {
  const prices = times(trials, (trial) => dutchAuction({ costs: solverCosts(n, seed + 7919 * trial) }).price).filter(
    (price) => price !== null,
  );
  return { avg: prices.length ? mean(prices) : null, filled: prices.length / trials, direct: 1 - pool - impact };
}
