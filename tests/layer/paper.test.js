import assert from "node:assert/strict";
import { test } from "node:test";
import { layerFor, NOW, near } from "../support/layer-tests.js";

const DAY = 86_400;
const create = (layer, settings) => layer.api("api/paper/create", { symbol: "SOLUSDT", tf: "1D", ...settings });

test("a session of each kind waits for its first candle, then shows what its CSV and the portfolio show", async (t) => {
  const layer = await layerFor(t);
  const sessions = [];
  for (const settings of [
    { strategy: "sma_trend", params: { period: 5 }, leverage: 2, fundingHistory: true, until: NOW - 99 * DAY },
    { strategy: "grid", grid: { market: "perp", direction: "neutral" } },
    { strategy: "carry", carry: { entryApr: -50, exitApr: -60, emergencyApr: -70 } },
    { strategy: "dca", symbol: "solusdt/btcusdt", cashFlat: true },
    { strategy: "ladder", tf: "1h", ladder: { step: 1 } },
  ]) {
    const session = await create(layer, settings);
    assert.equal(session.startT, Date.UTC(2025, 5, 14) / 1000);
    const status = await layer.api("api/paper/status", session);
    assert.deepEqual([status.waiting, status.equity, status.chart], [true, 1000, undefined]);
    sessions.push(session);
  }
  assert.equal(layer.files.get("paper.json"), JSON.stringify(sessions, null, 1));
  assert.deepEqual([sessions[0].fundingExchange, sessions[3].feePct, sessions[3].cashFlat], ["bybit", 0.2, false]);

  layer.setNow(NOW + 60 * DAY);
  let equity = 0;
  for (const { id, strategy } of sessions) {
    const status = await layer.api("api/paper/status", { id });
    const { csv } = await layer.api("api/paper/csv", { id });
    assert.deepEqual([status.newBars, "allTrades" in status, "chart" in status], [60, false, strategy !== "carry"]);
    assert.ok(status.trades.length > 0, strategy);
    assert.equal(status.trades.length, Math.min(30, csv.split("\r\n").length - 2));
    equity += status.equity;
  }
  near((await layer.api("api/paper/portfolio", {})).equity, equity);
});

test("a session that could not run is not created", async (t) => {
  const layer = await layerFor(t);
  for (const [settings, message] of [
    [{ strategy: "carry", symbol: "SOLBTC" }, /^Carry — только для пар к USDT/],
    [{ strategy: "carry", exchange: "kraken" }, /^Допустимые биржи/],
    [{ strategy: "ladder", symbol: "SOLBTC" }, /^Лестница — для пар к USDT/],
    [{ strategy: "dca", capital: 50 }, /^Бюджет \(капитал сессии\)/],
    [{ strategy: "dca", symbol: "NOPEUSDT" }, /^Биржа Bybit отклонила запрос по NOPEUSDT: /],
    [{ strategy: "sma_cross", params: { fast: 50, slow: 20 } }, /средн/],
  ]) {
    await assert.rejects(create(layer, settings), { message });
  }
  assert.equal(layer.record("paper.json"), undefined);
});

test("the hourly recalculation logs every session, a broken one with its message, then both portfolios", async (t) => {
  const broken = [null, { id: "a", name: {}, symbol: "SOLUSDT", type: "grid", startT: "soon", capital: [] }];
  const layer = await layerFor(t, { files: new Map([["paper.json", JSON.stringify(broken)]]) });
  await create(layer, { strategy: "ladder", reportCcy: "BTC" });
  assert.equal((await layer.api("api/paper/portfolio", {})).lastAuto, null);

  layer.setNow(NOW + 3 * DAY);
  const { entries, failed } = await layer.api("device/paper-update", {});
  assert.equal(layer.files.get("paper-log.jsonl"), entries.map((entry) => `${JSON.stringify(entry)}\n`).join(""));
  const [faulty, ladder, inUsdt, inBtc] = entries;
  assert.deepEqual([failed, Object.keys(faulty)], [1, ["time", "kind", "id", "name", "error"]]);
  assert.deepEqual([inUsdt.report, inUsdt.sessions, inUsdt.skipped, inUsdt.capital], ["USDT", 1, 1, 1000]);
  assert.deepEqual([inBtc.report, inBtc.returnPct, ladder.newBars], ["BTC", ladder.returnPct, 3]);
  assert.equal(ladder.returnPct, Number(ladder.returnPct.toFixed(4)));
  assert.equal((await layer.api("api/paper/portfolio", {})).lastAuto, ladder.time);
});

test("a session beyond the limit is listed but not computed until another is deleted", async (t) => {
  const session = (k) => ({ id: `s${k}`, symbol: "BTCUSDT", type: "ladder", startT: NOW - 5 * DAY });
  const records = Array.from({ length: 31 }, (_, k) => session(k));
  const layer = await layerFor(t, { files: new Map([["paper.json", JSON.stringify(records)]]) });
  assert.deepEqual(
    (await layer.api("api/paper")).filter(({ over }) => over).map(({ id }) => id),
    ["s30"],
  );
  await assert.rejects(layer.api("api/paper/status", { id: "s30" }), /не помещается в лимит/);

  await layer.api("api/paper/delete", { id: "s0" });
  assert.equal((await layer.api("api/paper/status", { id: "s30" })).newBars, 4);
  await assert.rejects(layer.api("api/paper/csv", { id: "s0" }), { message: "Сессия не найдена" });
});

const HOUR = 3600;
/** A CSV's trade rows that are closed, oldest first. */
const closedRows = (csv) =>
  csv
    .split("\r\n")
    .slice(1, -1)
    .filter((row) => !row.endsWith(",открыта"));
const csvTime = (cell) => Date.parse(`${cell.replace(" ", "T")}Z`) / 1000;

test("an hourly session keeps its past trades as the clock passes the longest history that a check loads", async (t) => {
  const layer = await layerFor(t, { now: Date.UTC(2021, 0, 4, 12, 30) / 1000 });
  const settings = { symbol: "SOLUSDT", tf: "1h", strategy: "sma_trend", params: { period: 1000 } };
  const { id, startT } = await layer.api("api/paper/create", settings);
  let past = [];
  for (const hours of [18_990, 19_600, 20_600]) {
    layer.setNow(startT + hours * HOUR + 1800);
    const status = await layer.api("api/paper/status", { id });
    const rows = closedRows((await layer.api("api/paper/csv", { id })).csv);
    assert.equal(status.newBars, hours - 1);
    assert.deepEqual(rows.slice(0, past.length), past, `${hours} hours after the start`);
    past = rows;
  }
  // The average of a thousand candles needs all of its warm-up to trade this early.
  assert.ok(csvTime(past[0].split(",")[0]) < startT + 600 * HOUR, past[0]);
});

test("a session older than the longest history still answers its status, CSV, hourly line and portfolio row", async (t) => {
  const startT = NOW - 40_000 * HOUR - 1800;
  const record = { id: "old", name: "Старая", symbol: "ETHUSDT", tf: "1h", strategy: "sma_trend", startT };
  const layer = await layerFor(t, { files: new Map([["paper.json", JSON.stringify([record])]]) });
  const status = await layer.api("api/paper/status", { id: "old" });
  assert.deepEqual([status.newBars, status.series[0].t], [39_999, startT]);
  const rows = (await layer.api("api/paper/csv", { id: "old" })).csv.split("\r\n");
  assert.ok(csvTime(rows[1].split(",")[0]) < startT + 5000 * HOUR, rows[1]);

  const { entries, failed } = await layer.api("device/paper-update", {});
  assert.deepEqual([failed, entries[0].equity, entries[1].sessions], [0, Number(status.equity.toFixed(4)), 1]);
  const { rows: shown } = await layer.api("api/paper/portfolio", {});
  assert.deepEqual([shown[0].error, shown[0].equityUsd], [undefined, status.equity]);
});
