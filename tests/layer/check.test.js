import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { SITE_URL } from "../support/layer.js";
import { layerFor } from "../support/layer-tests.js";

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

test("a check whose journal write fails is reported as failed", async (t) => {
  const layer = await layerFor(t);
  layer.commands.store_set = () => Promise.reject("диск полон");
  await assert.rejects(layer.api("api/test", CHECK), { message: "диск полон" });
});

test("the stored meta.json is the worker's own answer", async (t) => {
  const layer = await layerFor(t);
  assert.deepEqual(JSON.parse(readFileSync(new URL("meta.json", SITE_URL), "utf8")), await layer.api("api/meta"));
});
