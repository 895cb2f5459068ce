import assert from "node:assert/strict";
import { test } from "node:test";
import { SITE_URL } from "../support/layer.js";
import { layerFor, NOW } from "../support/layer-tests.js";

const PAIRS = ["ETHBTC", "SOLBTC", "XRPBTC"];

test("a record is written before the reply and read back by the next start", async (t) => {
  const first = await layerFor(t);
  assert.deepEqual(await first.api("api/pairs"), { bybit: PAIRS, binance: PAIRS, okx: PAIRS });
  assert.deepEqual(first.record("cache/pairs_okx_btc.json").list, PAIRS);

  const second = await layerFor(t, { files: first.files });
  assert.deepEqual((await second.api("/api/pairs")).okx, PAIRS);
  assert.deepEqual(second.standIn.requests, []);
});

test("a failed write fails the request that made it, and only that one", async (t) => {
  const layer = await layerFor(t);
  layer.commands.store_set = () => Promise.reject("No space left on device");
  await assert.rejects(layer.api("api/pairs"), { message: "No space left on device" });
  assert.deepEqual((await layer.api("api/pairs")).bybit, PAIRS);
});

test("a request that waits for an exchange holds no other request up", async (t) => {
  const layer = await layerFor(t);
  let release;
  const released = new Promise((resolve) => {
    release = resolve;
  });
  layer.standIn.intercept = ({ url }) => url.hostname.includes("okx") && released.then(() => ({ status: 403 }));

  const pairs = layer.api("api/pairs");
  assert.deepEqual(await layer.api("device/storage"), { usage: null, quota: null });
  assert.deepEqual(await layer.api("device/clear", {}), { ok: true });
  release();
  assert.deepEqual(await pairs, { bybit: PAIRS, binance: PAIRS, okx: { error: "Биржа вернула HTTP 403" } });
});

test("a request that fits no route gets a message", async (t) => {
  const layer = await layerFor(t);
  for (const [url, body] of [["api/nothing"], ["api/pairs", {}], ["/device/clear", {}], [undefined], [7, []]]) {
    await assert.rejects(layer.api(url, body), { message: "Не найдено" });
  }
  const deep = JSON.parse(`${'{"a":'.repeat(500)}1${"}".repeat(500)}`);
  await assert.rejects(layer.api("device/clear", deep), { message: "Запрос не удалось прочитать" });
});

test("the worker says when it has started, and hands over a compiled module that an instance computes with", async (t) => {
  const layer = await layerFor(t);
  const { loadLayer } = await import(new URL("layer.js", SITE_URL).href);
  const own = await loadLayer(await layer.api("device/code"));
  assert.ok(own.compiled instanceof WebAssembly.Module);
  assert.equal(own.evaluate("plank", 0), 1.96);
  assert.equal(await layer.api("device/started"), true);
});

/** The answer with each typed array made the plain array that its text would have given. */
function plain(value) {
  if (ArrayBuffer.isView(value)) return Array.from(value);
  if (Array.isArray(value)) return value.map(plain);
  if (!value || typeof value !== "object") return value;
  return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, plain(item)]));
}
const plainArrays = (_key, value) => (ArrayBuffer.isView(value) ? Array.from(value) : value);

test("the chart's candle columns arrive as typed arrays that hold the very numbers of the answer's text", async (t) => {
  const layer = await layerFor(t);
  const check = { symbol: "SOLUSDT", tf: "1h", strategy: "sma_cross", maxBars: 2000 };
  await layer.api("api/test", check);
  const session = await layer.api("api/paper/create", { symbol: "ETHUSDT", tf: "1h", strategy: "sma_cross" });
  layer.setNow(NOW + 5 * 3600);
  // Each asked once before, so that both forms are repeats and count the same attempts.
  const requests = [
    ["api/test", check],
    ["api/test", { ...check, symbol: "SOLUSDT/BTCUSDT", reportCcy: "BTC", tf: "4h" }],
    ["api/grid", { symbol: "SOLUSDT", tf: "1D", grid: { market: "perp", leverage: 3 } }],
    ["api/replay", { index: 0 }],
    ["api/paper/status", { id: session.id }],
  ];
  for (const [url, body] of requests) await layer.api(url, body);
  for (const [url, body] of requests) {
    const typed = await layer.api(url, body);
    const whole = await layer.api(url, body, { whole: true });
    const { candles } = typed.chart ?? typed.result?.chart ?? assert.fail(`${url} has no chart`);
    for (const column of Object.values(candles)) assert.ok(column instanceof Float64Array, url);
    assert.ok(candles.t.length > 50 && Array.isArray((whole.chart ?? whole.result.chart).candles.t), url);
    assert.deepStrictEqual(plain(typed), whole, url);
    assert.equal(JSON.stringify(typed, plainArrays), JSON.stringify(whole), url);
  }
});
