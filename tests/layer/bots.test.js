import assert from "node:assert/strict";
import { test } from "node:test";
import { layerFor, near } from "../support/layer-tests.js";
import { hasRealMarket, SPOT_ONLY } from "../support/market.js";

const SOL = { symbol: "SOLUSDT", maxBars: 600 };

test("a grid check warns first, stands beside 50/50 and counts as an attempt", async (t) => {
  const layer = await layerFor(t);
  const grid = { mode: "price", lower: 15, upper: 90 };
  const answer = await layer.api("api/grid", { ...SOL, grid, reportCcy: "BTC" });
  assert.match(answer.notes[0], /^Сетка на свечах завышает результат/);
  assert.match(answer.notes.at(-1), /^Границы заданы ценами/);
  assert.equal(answer.benchmarks[3].label, "50/50 без сетки");
  near(answer.series.at(-1).d - 1, answer.benchmarks[3].total);
  assert.ok(answer.chart.markers.length > 2 * answer.grid.rounds);
  assert.equal(answer.grid.lastEvents[0].t, answer.chart.markers.at(-1).t);

  const inUsdt = await layer.api("api/grid", { ...SOL, grid });
  near(answer.grid.total, inUsdt.strategy.total);
  assert.notEqual(answer.strategy.total, inUsdt.strategy.total);
  assert.equal((await layer.api("api/grid", { ...SOL, grid })).repeat, true);
});

test("a liquidated perpetual grid says so before anything else", async (t) => {
  const layer = await layerFor(t);
  const answer = await layer.api("api/grid", { ...SOL, grid: { market: "perp", direction: "short", leverage: 50 } });
  assert.match(answer.notes[0], /^Ликвидация \d{4}-\d\d-\d\d 00:00 по цене около [\d.]+: вложение потеряно\.$/);
  const [entry] = layer.journal();
  assert.deepEqual([entry.side, entry.leverage, entry.strategyTotal, entry.toT], ["short", 50, -1, answer.to]);
});

test("the minute check compares one and the same window and records nothing", async (t) => {
  const layer = await layerFor(t);
  const answer = await layer.api("api/grid/minutes", {
    ...SOL,
    tf: "4h",
    days: 3,
    grid: { market: "perp", levels: 60 },
  });
  const { coarse, minute } = answer.strict;
  assert.deepEqual([answer.days, minute.from, minute.bars], [7, coarse.from, coarse.bars * 240]);
  near(minute.hold, coarse.hold);
  assert.ok(coarse.rounds < answer.one.coarse.rounds && coarse.rounds < minute.rounds);
  near(minute.funding / coarse.funding, 1, 0.3);
  assert.deepEqual(layer.journal(), []);
});

test("carry starts when its average is complete, and its years compound to its total", async (t) => {
  const layer = await layerFor(t);
  const answer = await layer.api("api/carry", { symbol: "solusdt", tf: "1D", carry: { payments: 30 } });
  assert.equal(answer.from, Date.UTC(2020, 0, 10) / 1000);
  near(answer.carry.years.reduce((growth, year) => growth * (1 + year.ret), 1) - 1, answer.strategy.total);
  assert.equal(answer.carry.trades10.length, 10);
  assert.ok(!("toT" in layer.journal()[0]));

  const onOkx = await layer.api("api/carry", { symbol: "BTCUSDT", tf: "1D", exchange: "okx", maxBars: 100 });
  assert.match(onOkx.notes[0], /^OKX отдаёт фандинг только/);
});

test("a DCA check keeps its budget in the journal and is judged against the lump sum", async (t) => {
  const layer = await layerFor(t);
  const answer = await layer.api("api/dca", { ...SOL, symbol: "SOLBTC", capital: 250, leverage: 3 });
  assert.deepEqual([answer.dca.buys, answer.dca.done, answer.benchmarks[3].label], [3, true, "50/50 без бота"]);
  const [entry] = layer.journal();
  assert.deepEqual([entry.params, entry.leverage], [{ amount: 100, every: 7, budget: 250 }, 1]);
});

test("the bots' comparison raises the bar once, and as its plan said", async (t) => {
  const layer = await layerFor(t);
  for (const levels of [5, 6, 7, 8]) await layer.api("api/grid", { ...SOL, grid: { levels } });
  const plan = await layer.api("api/bots/plan", SOL);
  const first = await layer.api("api/bots/compare", SOL);
  assert.deepEqual([plan.newAttempts, plan.plankNow, plan.plankAfter], [3, first.plankBefore, first.plankAfter]);
  assert.ok(first.plankAfter > first.plankBefore);
  near(layer.journal().at(-1).strategyTotal, first.summary.all.carry.mean, 5e-5);

  const second = await layer.api("api/bots/compare", SOL);
  assert.deepEqual([second.recorded, second.plankAfter], [3, first.plankAfter]);
});

test("a coin without a perpetual is compared without carry, but a failing exchange fails the comparison", async (t) => {
  const layer = await layerFor(t);
  for (const exchange of ["bybit", "binance"]) {
    const { carryNote, recorded } = await layer.api("api/bots/compare", { symbol: SPOT_ONLY, exchange });
    assert.deepEqual([carryNote, recorded], ["у монеты нет бессрочного фьючерса", 2]);
  }
  layer.standIn.intercept = ({ url }) => url.pathname.includes("funding") && { status: 403 };
  await assert.rejects(layer.api("api/bots/compare", SOL), { message: "Биржа вернула HTTP 403" });
  assert.equal(layer.journal().length, 4);
});

test("each bot refuses the pairs it cannot trade, and records nothing then", async (t) => {
  const layer = await layerFor(t);
  for (const [url, body, message] of [
    ["api/carry", { symbol: "SOLBTC" }, /^Carry считается только для пар к USDT/],
    ["api/carry", { ...SOL, exchange: "kraken" }, /^Допустимые биржи: bybit, binance, okx$/],
    ["api/carry", { ...SOL, symbol: SPOT_ONLY, exchange: "binance" }, /нет бессрочного фьючерса на Binance/],
    ["api/dca", { ...SOL, symbol: "SOLUSDT/BTCUSDT" }, /^DCA считается на обычной паре/],
    ["api/compare", { symbol: ["SOLBTC"] }, /^Сравнение — для пар к USDT/],
    ["api/bots/plan", {}, /^Сравнение ботов — для пар к USDT/],
  ]) {
    await assert.rejects(layer.api(url, body), { message });
  }
  assert.deepEqual(layer.journal(), []);
});

test("on real BTC history carry hardly feels the price, and a smaller share falls less", {
  skip: !hasRealMarket && "no real market data",
}, async (t) => {
  const layer = await layerFor(t, { real: true, now: Date.UTC(2026, 6, 1) / 1000 });
  const request = { symbol: "BTCUSDT", exchange: "binance", tf: "4h", maxBars: 20_000 };
  const { beta, carry, strategy } = await layer.api("api/carry", request);
  near(beta, 0, 0.01);
  assert.ok(carry.fundingIncome > carry.feesPaid && strategy.maxDrawdown > -0.05);

  const { variants, peakT } = await layer.api("api/compare", request);
  assert.equal(peakT, Date.UTC(2017, 11, 16) / 1000);
  const falls = [...variants.share, variants.hold].map((variant) => -variant.maxDrawdown);
  assert.deepEqual(falls, falls.toSorted());
});
