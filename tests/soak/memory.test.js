// A week of the desktop's hourly recalculation of thirty paper sessions, hour by hour on the layer's clock: once the
// first day has passed, the module takes no more memory, and recalculating keeps nothing.
//
// The memory that the module takes only ever grows, and in steps of at least a fifth of its size: the first check
// bounds by that step what the week may keep. The second sounds the heap itself, to 64 KiB, over a further day of
// ticks that bring no new candle. With new candles the heap moves, since each saved candle file is read back into a
// new buffer, and only a day without them tells what a recalculation leaves behind.
import assert from "node:assert/strict";
import { test } from "node:test";
import { layerFor, NOW } from "../support/layer-tests.js";

const HOUR = 3600;
const DAYS = Math.max(2, Number(process.env.SOAK_DAYS || 7));
const WARM_UP_HOURS = 24;
const SESSIONS = 30;

/** Thirty sessions of every kind, on several coins and candle sizes, so that each hour brings some a new candle. */
function sessionSettings(k) {
  const symbol = ["BTCUSDT", "ETHUSDT", "SOLUSDT", "LINKUSDT", "AVAXUSDT"][Math.floor(k / 6)];
  const kinds = [
    { strategy: "sma_trend", tf: "1h", params: { period: 10 + k } },
    { strategy: "sma_trend", tf: "4h", params: { period: 5 + k }, leverage: 2, fundingHistory: true },
    { strategy: "grid", tf: "1h", grid: { market: "perp", direction: "neutral" } },
    { strategy: "dca", tf: "1D" },
    { strategy: "ladder", tf: "1h", ladder: { step: 1 } },
    { strategy: "carry", carry: { entryApr: -50, exitApr: -60, emergencyApr: -70 } },
  ];
  return { symbol, name: `сессия ${k + 1}`, ...kinds[k % kinds.length] };
}

const megabytes = (bytes) => `${(bytes / 2 ** 20).toFixed(1)} MB`;
const kibibytes = (bytes) => `${bytes / 1024} KiB`;

/** What the desktop page does on each tick: the recalculation, then the list of sessions. */
async function tick(layer) {
  const { entries, failed } = await layer.api("device/paper-update", {});
  assert.equal(failed, 0, JSON.stringify(entries.filter(({ error }) => error)));
  assert.equal((await layer.api("api/paper")).length, SESSIONS);
  return entries.filter(({ kind }) => kind === "session").length;
}

test(`${DAYS} days of hourly recalculation of ${SESSIONS} paper sessions leave the memory flat`, async (t) => {
  const layer = await layerFor(t);
  for (let k = 0; k < SESSIONS; k++) await layer.api("api/paper/create", sessionSettings(k));

  let [settled, recalculated] = [0, 0];
  for (let hour = 1; hour <= DAYS * 24; hour++) {
    layer.setNow(NOW + hour * HOUR);
    recalculated += await tick(layer);
    if (hour === WARM_UP_HOURS) settled = await layer.memory();
  }
  const last = await layer.memory();
  assert.equal(recalculated, SESSIONS * DAYS * 24);
  t.diagnostic(`memory: ${megabytes(settled)} after the first day, ${megabytes(last)} after ${DAYS} days`);
  assert.equal(last, settled, "the module took more memory after the first day");

  const before = await layer.heapInUse();
  for (let hour = 0; hour < 24; hour++) await tick(layer);
  const after = await layer.heapInUse();
  t.diagnostic(`heap: ${kibibytes(before)} after ${DAYS} days, ${kibibytes(after)} after a day of ticks more`);
  assert.equal(after, before, "a recalculation left something in the heap");
});
