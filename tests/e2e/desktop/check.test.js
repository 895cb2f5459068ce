import assert from "node:assert/strict";
import { test } from "node:test";
import { storedJournal } from "../../soak/records.js";
import { assertChecksAreRecorded } from "../../support/checks.js";
import { startDesktop } from "../../support/desktop.js";
import { startStandIn } from "../../support/standin.js";

/** The real window over the stand-in exchanges, closed with the test, once it is ready. */
async function openWindow(t) {
  const standIn = await startStandIn();
  t.after(() => standIn.close());
  const app = await startDesktop({ env: standIn.env });
  t.after(() => app.close());
  await app.waitFor(() => "ready" in document.body.dataset);
  return app;
}

test("checks in the real window reach the journal, each once", async (t) => {
  const app = await openWindow(t);
  await assertChecksAreRecorded(app, () => storedJournal(app.dataDir));
});

test("a scan in the real window, shared among helper workers, gives each row as its own check does", async (t) => {
  const app = await openWindow(t);
  const scan = { ideas: ["sma_trend", "donchian"], symbols: ["SOLUSDT", "ETHUSDT", "BTCUSDT"], tfs: ["1D", "4h"] };
  const { helpers, rows, checks } = await app.evaluate(async (request) => {
    const { rows } = await window.quarvelApi("api/scan", request);
    const checks = [];
    for (const { key, symbol, tf, params } of rows) {
      checks.push(await window.quarvelApi("api/test", { strategy: key, symbol, tf, params }));
    }
    return { helpers: navigator.hardwareConcurrency > 1, rows, checks };
  }, scan);
  assert.ok(helpers, "the web view has cores for helpers");
  assert.equal(rows.length, 12);
  assert.deepEqual(
    checks.map(({ repeat, tExcess, strategy }) => [repeat, tExcess, strategy.total]),
    rows.map(({ tExcess, total }) => [true, tExcess, total]),
  );
  assert.equal(storedJournal(app.dataDir).filter((entry) => entry.scan).length, 12);
});
