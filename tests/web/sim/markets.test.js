import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import test from "node:test";
import { agentBudget, auctionStats, dutchAuction } from "../../../web/sim/agents.js";
import * as amm from "../../../web/sim/amm.js";
import { buildChain, checkChain, mine, sealed, sha256 } from "../../../web/sim/block.js";
import * as lending from "../../../web/sim/lending.js";
import * as market from "../../../web/sim/market.js";
import { arrive, METHODS } from "../../../web/sim/onramp.js";
import { blackScholes, normCdf, payoff, probProfit } from "../../../web/sim/option.js";
import { DEMO_TRADES, realize } from "../../../web/sim/tax.js";
import { assertFigures } from "./near.js";

test("sha256 agrees with the platform's across block borders and alphabets", () => {
  for (const text of ["", "abc", "Алиса → Боб 😀", ...[55, 56, 63, 64, 119, 120].map((n) => "x".repeat(n))]) {
    assert.equal(sha256(text), createHash("sha256").update(text).digest("hex"));
  }
});

test("a changed block breaks the chain, and mining it again does not mend the next link", () => {
  const chain = buildChain(["a", "b", "c"], 2);
  assert.deepEqual(checkChain(chain, 2), ["ok", "ok", "ok"]);
  chain[1].data = "forged";
  assert.deepEqual(checkChain(chain, 2), ["ok", "hash", "link"]);
  chain[1] = sealed(chain[1], 2);
  assert.deepEqual(checkChain(chain, 2), ["ok", "ok", "link"]);
  assert.deepEqual(mine(chain[0], 9, { maxTries: 5 }), { nonce: null, hash: null, tries: 5, found: false });
});

test("a market order walks the book", () => {
  const book = market.makeBook({ levels: 8 });
  assert.deepEqual(
    [book.asks[0], book.bids[0]],
    [
      [100.01, 0.986],
      [99.99, 0.59],
    ],
  );
  const [small, three, huge] = [0.5, 3, 20].map((qty) => market.marketOrder(book, "buy", qty));
  assertFigures([
    ["spread", market.spreadBps(book), 2],
    ["one level", small.slipBps, 0],
    ["levels", three.levelsUsed, 3],
    ["average", three.avgPrice, 100.019],
    ["depth", huge.filled, 13.948],
    ["unfilled", huge.unfilled, 6.052],
    ["money back to coins", market.quantityFor(book, three.notional).qty, 3],
    ["a sale slips the same way", market.marketOrder(book, "sell", 0.5).vsMidBps, 1],
  ]);
  assert.equal(market.marketOrder({ bids: [], asks: [] }, "buy", 1).avgPrice, null);
});

test("leverage is liquidated on the first price at its level, and funding flows from longs to shorts", () => {
  const long = market.leveredPath([100, 96, 95.5, 120], { lev: 20 });
  assertFigures([
    ["day", long.liqAt, 2],
    ["on margin", long.equity[1], -0.8],
    ["ends lost", long.equity.at(-1), -1],
    ["short at 1x", market.liqPrice({ entry: 1, lev: 1, side: "short" }), 1.995],
    ["short's day", market.leveredPath([100, 90, 110], { lev: 10, side: "short" }).liqAt, 2],
    ["long pays", market.fundingPayment(1000, 0.0001), -0.1],
    ["yearly", market.fundingApr(0.0001), 0.1095],
    ["round trip", market.roundTripBps(0.001), 20],
  ]);
});

test("a pool prices swaps, keeps its fee and loses to holding", () => {
  const pool = amm.makePool(100, 200000);
  const purchase = amm.swap(pool, "y", 10000);
  const arbitraged = amm.arbTo(pool, 8000);
  assertFigures([
    ["out", purchase.out, 4.7483],
    ["impact", purchase.impact, 0.053],
    ["no fee keeps k", amm.k(amm.swap(pool, "x", 7, 0).pool), 2e7],
    ["nothing paid", amm.swap(pool, "y", NaN).out, 0],
    ["loss at 2x", amm.impermanentLoss(2), -0.0572],
    ["loss at 4x", amm.impermanentLoss(4), -0.2],
    ["share after arbitrage", arbitraged.x * 8000 + arbitraged.y, amm.lpVsHold(400000, 4).lpNoFees],
    ["fees make up for it", amm.lpVsHold(1000, 4, { feesApr: 0.25, days: 365 }).vsHold, 0],
  ]);
  assert.ok(amm.k(purchase.pool) > amm.k(pool));
  const attack = amm.sandwich(amm.makePool(1000, 2e6), 100000, 60000);
  assert.ok(attack.attackerProfit > 0 && attack.attackerProfit < attack.victimLoss * 100000 * 1.1);
});

test("a loan's health, liquidation and rates", () => {
  const fallen = lending.liquidate({ amount: 1, price: 1200, debt: 1000 });
  assertFigures([
    ["health", lending.healthFactor(2000, 1000), 1.6],
    ["liquidation day", lending.firstLiquidation([2000, 1251, 1250], 1, 1000).day, 2],
    ["seized", fallen.seized, 0.4375],
    ["penalty", fallen.penalty, 25],
    ["health after", fallen.hf, 1.08],
    ["borrow", lending.rates(0.6).borrow, 0.03],
    ["supply", lending.rates(0.6).supply, 0.0162],
    ["past the kink", lending.rates(0.9).borrow, 0.34],
  ]);
  assert.equal(lending.liquidate({ amount: 1, price: 1250, debt: 1000 }).liquidated, false);
});

test("option prices match the textbook and keep put-call parity", () => {
  const terms = { S: 42, K: 40, days: 182.5, vol: 0.2 };
  const chance = (type, premium) => probProfit({ ...terms, type, premium });
  assertFigures([
    ["normal", normCdf(-1.96), 0.025],
    ["call", blackScholes({ ...terms, rate: 0.1 }), 4.7594],
    ["put", blackScholes({ ...terms, type: "put", rate: 0.1 }), 0.8086],
    ["parity", blackScholes(terms) - blackScholes({ ...terms, type: "put" }), 2],
    ["expired", blackScholes({ ...terms, days: 0 }), 2],
    ["sold put", payoff({ type: "put", side: "short", strike: 100, premium: 5 }, 80), -15],
    ["free call", chance("call", 0), 0.608],
    ["either side", chance("call", 0) + chance("put", 0), 1],
    ["a put dearer than its strike", chance("put", 41), 0],
  ]);
});

test("limits cap what an agent can be robbed of, and money is conserved", () => {
  const { free, limited, total } = agentBudget({ attackRate: 0.3, allowlist: false });
  assert.ok(free.attacks > 2 && free.final === 0 && free.refused > 0);
  assertFigures([
    ["cut to the limit", limited.stolen, 2 * limited.attacks],
    ["honest invoices", limited.paid, total],
    ["allowlist", agentBudget({ attackRate: 0.3 }).limited.stolen, 0],
  ]);
  const tight = agentBudget({ daily: 3 }).limited;
  assert.ok(tight.refused > 0 && tight.path.slice(1).every((balance, day) => tight.path[day] - balance <= 3 + 1e-9));
});

test("competition among solvers lifts the auction's price", () => {
  assert.deepEqual(dutchAuction({ costs: [0.002] }), { step: 100, price: 0.97, winner: 0, filled: true });
  for (const costs of [[], [0.05]]) assert.equal(dutchAuction({ costs }).filled, false);
  const contested = dutchAuction({ costs: [0.005, 0.001] });
  assertFigures([
    ["winner", contested.winner, 1],
    ["just under the rival", contested.price, 0.9948],
  ]);
  assert.ok(auctionStats(20).avg > auctionStats(3).avg && auctionStats(3).avg > auctionStats(3).direct);
});

test("what arrives after buying, and which purchase a sale is taxed against", () => {
  const byCard = arrive({ amount: 10000, rate: 20, btcPrice: 100000, ...METHODS.card });
  assertFigures([
    ["arrived", byCard.arrived, 476.675],
    ["lost", byCard.lossPct, 4.665],
    ["fees above the sum", arrive({ amount: 10, rate: 20, ...METHODS.card }).lossPct, 100],
    ["fifo", realize(DEMO_TRADES).gain, 55000],
    ["lifo", realize(DEMO_TRADES, "lifo").gain, 45000],
    ["average", realize(DEMO_TRADES, "avg").gain, 50000],
  ]);
  assert.deepEqual(
    realize(DEMO_TRADES, "lifo").left.map(({ qty, price }) => [qty, price]),
    [
      [1, 20000],
      [0.5, 60000],
    ],
  );
  assert.throws(() => realize([...DEMO_TRADES, { side: "sell", qty: 2, price: 1 }]), /продаётся больше, чем куплено/);
});
