import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { MEASURED_FILE, measureHypotheses } from "../../scripts/measure-hypotheses.js";
import { SITE_URL } from "../support/layer.js";
import { layerFor } from "../support/layer-tests.js";
import { hasRealMarket } from "../support/market.js";

const CHECK = { symbol: "SOLUSDT", strategy: "sma_trend", maxBars: 600 };

test("a check is in the journal file before the reply, and its repeat after a restart does not count", async (t) => {
  const layer = await layerFor(t);
  const first = await layer.api("api/test", CHECK);
  assert.deepEqual([first.attempts, first.repeat, first.bars], [1, false, first.chart.candles.t.length]);
  assert.equal(layer.files.get("journal.json"), JSON.stringify(layer.record("journal.json"), null, 1));

  const restarted = await layerFor(t, { files: layer.files, standIn: layer.standIn });
  const second = await restarted.api("api/test", CHECK);
  assert.deepEqual([second.attempts, second.repeat], [1, true]);
  assert.equal(layer.record("journal.json").length, 2);
});

test("a scan scans a coin named twice once, and no import loses an entry of one millisecond", async (t) => {
  const layer = await layerFor(t);
  const scan = { ideas: ["sma_trend", "sma_cross"], symbols: ["SOLUSDT", "SOLUSDT"], tfs: ["1D", "1D"], maxBars: 300 };
  assert.equal((await layer.api("api/scan/plan", scan)).combos, 2);
  const { rows, combos, newAttempts } = await layer.api("api/scan", scan);
  assert.deepEqual(
    rows.map((row) => `${row.key} ${row.symbol} ${row.tf}`),
    ["sma_trend SOLUSDT 1D", "sma_cross SOLUSDT 1D"],
  );
  assert.deepEqual([combos, newAttempts], [2, 2]);
  // The clock stands still: both checks and the repeated scan fall in one millisecond.
  await layer.api("api/test", CHECK);
  await layer.api("api/test", CHECK);
  await layer.api("api/scan", scan);

  const journal = await layer.api("api/journal");
  assert.equal(journal.length, 6);
  assert.equal(new Set(journal.map((entry) => `${entry.time}|${entry.key}`)).size, 6);
  for (const file of [{ kind: "quarvel-sync" }, await layer.api("api/sync/export")]) {
    assert.equal((await layer.api("api/sync/import", file)).journalAdded, 0);
    assert.equal(layer.record("journal.json").length, 6);
  }
});

test("a first check uses as many candles as a later one, and replays offline to its own figures", async (t) => {
  const layer = await layerFor(t);
  const first = await layer.api("api/test", CHECK);
  await layer.api("api/test", { ...CHECK, maxBars: 1000 });
  const again = await layer.api("api/test", CHECK);
  assert.deepEqual([first.bars, again.bars, again.hold.total], [600, 600, first.hold.total]);

  layer.commands.net_get = () => Promise.reject("Нет связи с биржей: offline");
  const { sameHistory, result } = await layer.api("api/replay", { index: 0 });
  assert.deepEqual([sameHistory, result.bars, result.strategy.total], [true, 600, first.strategy.total]);
});

test("a check whose journal write fails is reported as failed", async (t) => {
  const layer = await layerFor(t);
  layer.commands.store_set = () => Promise.reject("диск полон");
  await assert.rejects(layer.api("api/test", CHECK), { message: "диск полон" });
});

test("the stored meta.json is the worker's own answer", async (t) => {
  const layer = await layerFor(t);
  assert.deepEqual(JSON.parse(readFileSync(new URL("meta.json", SITE_URL), "utf8")), await layer.api("api/meta"));
});

test("the module's memory stays flat over a thousand requests, failing ones among them", async (t) => {
  const layer = await layerFor(t);
  const requests = [
    () => layer.api("api/test", CHECK),
    () => assert.rejects(layer.api("api/test", { ...CHECK, leverage: 99 })),
    () => assert.rejects(layer.api("api/test", { strategy: "custom", spec: [] })),
    () => layer.api("api/progress", { lessons: { "m00-1": { done: true } } }),
  ];
  const send = async (count) => {
    for (let i = 0; i < count; i++) await requests[i % requests.length]();
  };
  await layer.api("api/test", { ...CHECK, tf: "1h", maxBars: 20_000 });
  await send(20);
  const settled = await layer.memory();
  await send(1000);
  assert.equal(await layer.memory(), settled);
  assert.ok(settled < 256 * 2 ** 20, `${settled} bytes`);
});

test("a request nested too deep to be read back from its record is refused", async (t) => {
  const layer = await layerFor(t);
  const answer = JSON.parse(`${'{"a":'.repeat(96)}1${"}".repeat(96)}`);
  await assert.rejects(layer.api("api/progress", { lessons: { a: { quiz: { 0: answer } } } }), /не удалось прочитать/);
});

const skip = !hasRealMarket && "there are no real candles in ../shared/market";

test("the figures on the hypothesis cards are what the engine gives today", { skip }, async () => {
  assert.deepEqual(await measureHypotheses(), JSON.parse(readFileSync(MEASURED_FILE, "utf8")));
});
