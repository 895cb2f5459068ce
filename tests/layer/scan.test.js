import assert from "node:assert/strict";
import { test } from "node:test";
import { layerFor } from "../support/layer-tests.js";

// Two coins to USDT, one to BTC, one the exchange does not list; an idea that needs the pair to BTC, and one that
// fails with leverage.
const SCAN = {
  ideas: ["sma_trend", "donchian", "alt_btc_sma", "const_share"],
  symbols: ["SOLUSDT", "ETHBTC", "NOSUCHUSDT", "BTCUSDT"],
  tfs: ["1D", "4h"],
  maxBars: 1500,
  leverage: 2,
};

const downloads = (layer) => layer.standIn.requests.map(({ url }) => url.href).sort();

test("a scan worked out by helpers answers, records and downloads as the worker alone does", async (t) => {
  const [alone, helped] = await Promise.all([layerFor(t, { cores: 1 }), layerFor(t, { cores: 4 })]);
  for (let round = 0; round < 2; round++) {
    const [mine, theirs] = await Promise.all([alone, helped].map((layer) => layer.api("api/scan", SCAN)));
    assert.equal(JSON.stringify(theirs), JSON.stringify(mine));
    assert.ok(mine.rows.length > 8 && mine.skipped.length >= 3, "the scan has rows and both kinds of loss");
  }
  assert.deepEqual(downloads(helped), downloads(alone));
  assert.deepEqual([...helped.files.keys()].sort(), [...alone.files.keys()].sort());
  for (const [key, text] of alone.files) assert.equal(helped.files.get(key), text, key);
});

test("the page cannot hand the worker the parts of a scan", async (t) => {
  const layer = await layerFor(t, { cores: 4 });
  for (const url of ["device/scan/join", "/device/scan/start", "device/scan/group"]) {
    await assert.rejects(layer.api(url, { request: {}, id: "x", groups: [] }), { code: "unknownRoute" });
  }
  assert.equal(layer.journal().length, 0);
});
