// The unit tests run the native build and users run WebAssembly, so the two must give the same answers.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { layerFor, NOW } from "../support/layer-tests.js";

const NATIVE_LAYER = fileURLToPath(new URL("../../build/native/tests/native-layer", import.meta.url));

/** Everything is equal, except that numbers may differ by 1e-9. */
function assertAgree(actual, expected, path) {
  if (typeof actual === "number" && typeof expected === "number") {
    assert.ok(Math.abs(actual - expected) <= 1e-9, `${path}: ${actual} against ${expected}`);
  } else if (actual && expected && typeof expected === "object") {
    assert.deepEqual(Object.keys(actual), Object.keys(expected), path);
    for (const key of Object.keys(expected)) assertAgree(actual[key], expected[key], `${path}.${key}`);
  } else {
    assert.equal(actual, expected, path);
  }
}

/** Sends the requests to WebAssembly, then to the native build over the candles that were downloaded. */
async function answersOfBoth(t, requestsFor) {
  const layer = await layerFor(t);
  const requests = requestsFor(await layer.api("api/meta"));
  const shipped = [];
  for (const [url, body] of requests) shipped.push(await layer.api(url, body));

  const files = Object.fromEntries([...layer.files].filter(([key]) => key.startsWith("cache/")));
  const input = JSON.stringify({ now: NOW, files, requests });
  const native = JSON.parse(execFileSync(NATIVE_LAYER, { input, encoding: "utf8", maxBuffer: 2 ** 28 }));
  requests.forEach((request, i) => {
    assertAgree(shipped[i], native[i], JSON.stringify(request));
  });
  return shipped;
}

test("every idea makes the same trades with the same totals", async (t) => {
  const answers = await answersOfBoth(t, ({ strategies }) =>
    strategies.map(({ key, tf, needsBtcPair }) => [
      "api/test",
      // The stand-in's seeded SOL history gives every idea trades to compare; BTC's is too calm for some.
      { strategy: key, tf, symbol: needsBtcPair ? "SOLUSDT/BTCUSDT" : "SOLUSDT" },
    ]),
  );
  assert.ok(answers.length > 0);
  assert.equal(answers.filter((answer) => answer.strategy.trades > 0).length, answers.length);
});

test("the full analysis draws the same random numbers and reaches the same figures", async (t) => {
  const answers = await answersOfBoth(t, () => [
    ["api/analysis", { strategy: "sma_cross", symbol: "SOLUSDT", reportCcy: "BTC" }],
    ["api/analysis", { strategy: "rsi_short", symbol: "ETHUSDT", params: { high: 65 }, leverage: 2, positionPct: 50 }],
  ]);
  for (const { monteCarlo, walkForward } of answers) assert.ok(monteCarlo.random && walkForward.windows);
});
